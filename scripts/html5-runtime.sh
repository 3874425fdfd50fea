#!/usr/bin/env bash
# Installs the published script libraries the exported HTML5 pages run on
# (CreateJS, three, jQuery, jQuery Mobile, the lettering and textillate
# plug-ins, animate.css, the Jssor slider) into tools/html5-runtime/node_modules
# from the pinned lock file; the build copies them into the program's
# "Javascripts for HTML" folder and stops when they are missing. Every build
# command runs this first. Runs npm only when the install is missing or older
# than the lock file.
set -euo pipefail
cd "$(dirname "$0")/../tools/html5-runtime"
stamp=node_modules/.package-lock.json
if [[ -f "$stamp" && "$stamp" -nt package-lock.json && "$stamp" -nt package.json ]]; then
    exit 0
fi
if ! command -v npm >/dev/null; then
    echo "html5-runtime: npm is not installed; the HTML5 runtime libraries cannot be installed" >&2
    exit 1
fi
echo "Installing the HTML5 runtime libraries (npm ci)"
if ! npm ci --no-audit --no-fund --ignore-scripts --loglevel=error; then
    echo "html5-runtime: npm ci failed; the HTML5 runtime libraries are not installed" >&2
    exit 1
fi
