#!/usr/bin/env bash
# Builds the browser version into build-web/ (index.html, index.js, index.wasm,
# index.data, with its manifest, icons and offline worker) and, with --tests, the node builds of the headless program and the test areas.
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

# What makes the page an app: its manifest, its icons (drawn by the desktop build's
# icon maker from our SVG) and the offline worker, whose cache is named after this build.
# (a native build: not with the wasm libraries' pkg-config folder the env points at)
env -u PKG_CONFIG_LIBDIR cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
env -u PKG_CONFIG_LIBDIR cmake --build build -j"$jobs" --target purrlo_make_icons >/dev/null
rm -rf build-web/icons build-web/icons.tmp
build/purrlo_make_icons assets/desktop/org.purrlo.Purrlo.svg build-web/icons.tmp 180 192 512 >/dev/null
mkdir -p build-web/icons
for size in 180 192 512; do
  mv "build-web/icons.tmp/${size}x${size}/apps/org.purrlo.Purrlo.png" "build-web/icons/icon-$size.png"
done
rm -rf build-web/icons.tmp
cp assets/desktop/org.purrlo.Purrlo.svg build-web/icons/icon.svg
cp web/manifest.webmanifest build-web/
version="$(cat build-web/index.html build-web/index.js build-web/index.wasm build-web/index.data web/manifest.webmanifest \
  build-web/icons/* | sha256sum | cut -c1-16)"
sed "s/@VERSION@/$version/" web/sw.js >build-web/sw.js
node tests/web/download_size.mjs build-web
