#!/usr/bin/env bash
# Builds the browser version into build-web/ (index.html, index.js, index.wasm,
# index.data) and, with --tests, the node builds of the headless program and the test areas.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web/deps.sh
. scripts/web/env.sh
tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON
# Once the tests are configured they stay (a later page-only build leaves them alone).
flags=()
[ $tests = ON ] && flags=(-DPURRLO_WEB_TESTS=ON)
jobs="${PURRLO_WEB_JOBS:-$(nproc)}"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "${flags[@]}" >/dev/null
if [ $tests = ON ]; then
  cmake --build build-web -j"$jobs"
else
  cmake --build build-web -j"$jobs" --target purrlo
fi
