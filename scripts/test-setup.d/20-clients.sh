#!/usr/bin/env bash
# Installs the npm clients the SWF tests judge our output with (the Ruffle
# player, playwright-core to drive Chromium, swf-parser, avm1-parser, the
# classic easing equations of tween.js) into
# tests/clients/node_modules, from the pinned lock file. Runs npm only when
# the install is missing or older than the lock file.
set -euo pipefail
cd "$(dirname "$0")/../../tests/clients"
if ! command -v npm >/dev/null; then
    echo "20-clients: npm is not installed; the client tests will be skipped" >&2
    exit 0
fi
stamp=node_modules/.package-lock.json
if [[ -f "$stamp" && "$stamp" -nt package-lock.json && "$stamp" -nt package.json ]]; then
    exit 0
fi
echo "Installing the SWF test clients (npm ci)"
if ! npm ci --no-audit --no-fund --loglevel=error; then
    echo "20-clients: npm ci failed; the client tests will be skipped" >&2
fi
