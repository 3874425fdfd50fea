#!/usr/bin/env bash
# Installs the published script libraries the exported HTML5 pages run on
# (CreateJS, three, jQuery, jQuery Mobile, the lettering and textillate
# plug-ins, animate.css, the Jssor slider) into tools/html5-runtime/node_modules
# from the pinned lock file; the build copies them into the program's
# "Javascripts for HTML" folder. Runs npm only when the install is missing or
# older than the lock file.
set -euo pipefail
cd "$(dirname "$0")/../../tools/html5-runtime"
if ! command -v npm >/dev/null; then
    echo "30-html5-runtime: npm is not installed; exported pages will lack the published libraries" >&2
    exit 0
fi
stamp=node_modules/.package-lock.json
if [[ -f "$stamp" && "$stamp" -nt package-lock.json && "$stamp" -nt package.json ]]; then
    exit 0
fi
echo "Installing the HTML5 runtime libraries (npm ci)"
if ! npm ci --no-audit --no-fund --ignore-scripts --loglevel=error; then
    echo "30-html5-runtime: npm ci failed; exported pages will lack the published libraries" >&2
fi
