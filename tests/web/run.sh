#!/usr/bin/env bash
# The browser version's checks: the test areas under node, native and wasm traces of
# the replay scripts compared byte for byte, and the smoke test in headless Chromium.
# Each step prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${PURRLO_WEB_JOBS:-$(nproc)}"
step() { echo "web: $1 took $(( SECONDS - $2 )) s"; }

t=$SECONDS
scripts/web/deps.sh
step "the wasm libraries (built once per machine)" $t
t=$SECONDS
PURRLO_WEB_JOBS=$jobs scripts/web/build.sh --tests
step "the web build" $t

# The page's fonts are cut down to the game's characters: none of them may go missing.
failed=0
/usr/bin/python3 tests/web/check_fonts.py build-web || failed=1

# Tests node cannot run, with the reason.
declare -A skip=(
  ["GameplayVideo.*"]="the browser build writes no video files (its recorder says so)"
  ["WindowBuildTest.*:HeadlessProgram.*:CrashLoop.*:TwoLaunches.*:StoreFaults.*:SqliteStore.FlushedWritesSurviveKillNine:Listening.TheProgramTalksBackAndSaysSoThroughPrintAudio:ServicesTest.LinksGoToXdgOpenAsOneArgumentOnlyInTheWindowBuild:ServicesTest.TheWindowBuildSchedulesAndCancelsThroughTheUserTimer"]="they start a child process, which a wasm program cannot"
  ["RenderTest.*"]="SVG art is drawn by the browser, which node lacks (the Chromium smoke test draws it)"
  ["MixerTest.EmitterSettingsChangeFromTheGameThreadWhileAnotherThreadMixes:DeferredClips.*"]="they need a second thread (the audio device's, the sound baker's), which the browser build has none of"
)
echo "web: left out of the node build: tests/platform/store_recovery_test.cpp (its cases mount a small disk in a child process)"
filter=""
for pattern in "${!skip[@]}"; do
  echo "web: skipped under node: ${pattern//:/ } (${skip[$pattern]})"
  filter="$filter:$pattern"
done
t=$SECONDS
export XDG_DATA_HOME="$PWD/build-web/test-data" WEB_FILTER="-${filter#:}"
# The areas run side by side, one per core; each leaves its log and its status.
run_area() {
  cd build-web
  node --no-experimental-fetch "test_$1.js" --gtest_brief=1 "--gtest_filter=$WEB_FILTER" >"test_$1.log" 2>&1
  echo $? >"test_$1.status"
}
export -f run_area
areas=()
for area in platform game shell home care voice l10n menus minigames web; do
  [ -f "build-web/test_$area.js" ] && areas+=("$area") && rm -f "build-web/test_$area.status"
done
printf '%s\n' "${areas[@]}" | xargs -P "$jobs" -I{} bash -c 'run_area "$1"' _ {}
for area in "${areas[@]}"; do
  if [ "$(cat "build-web/test_$area.status" 2>/dev/null)" = 0 ]; then
    echo "web: $area under node passed"
  else
    echo "web: $area under node FAILED (build-web/test_$area.log):"
    grep -E '^\[  FAILED  \]|Failure' "build-web/test_$area.log" | head -20
    failed=1
  fi
done
step "the test areas under node" $t

t=$SECONDS
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs" --target purrlo >/dev/null
for script in tests/web/replays/*.txt; do
  name="$(basename "$script" .txt)"
  out="build-web/replay-$name"
  rm -rf "$out" && mkdir -p "$out/native" "$out/wasm"
  native=0 wasm=0
  build/purrlo --headless --script "$script" --data-dir "$out/native" >"$out/native.trace" || native=$?
  node --no-experimental-fetch build-web/purrlo_node.js --headless --script "$script" --data-dir "$out/wasm" \
    >"$out/wasm.trace" || wasm=$?
  if [ $native != 0 ] || [ $wasm != 0 ]; then
    echo "web: $name: the script did not run through (native status $native, wasm status $wasm)"
    failed=1
  elif cmp -s "$out/native.trace" "$out/wasm.trace"; then
    echo "web: $name: native and wasm traces identical ($(wc -l <"$out/native.trace") lines)"
  else
    echo "web: $name: traces DIFFER:"
    diff "$out/native.trace" "$out/wasm.trace" | head -10
    failed=1
  fi
done
step "the trace comparison" $t

t=$SECONDS
node tests/web/smoke.mjs build-web build-web/smoke-kitchen.png || failed=1
step "the Chromium smoke test" $t
exit $failed
