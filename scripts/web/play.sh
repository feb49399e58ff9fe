#!/usr/bin/env bash
# ./play web [--no-serve]: builds the browser version into build-web/ and serves it on
# 127.0.0.1 (PORT, default 8080) for a browser on this machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web/build.sh
[ "${1:-}" = "--no-serve" ] && { echo "Built build-web/ (index.html, index.js, index.wasm, index.data)."; exit 0; }
exec node tests/web/serve.mjs build-web "${PORT:-8080}"
