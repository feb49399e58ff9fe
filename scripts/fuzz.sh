#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (ASan + UBSan) and runs each for
# SECONDS (default 30), from a corpus seeded with the shipped files. An input that
# crashes is saved under tests/fuzz/regressions/<target>/, where the plain test run
# replays it from then on; the script then fails and prints how to reproduce it.
# With FUZZ_COVERAGE=1 (as `./test fuzz` sets) each run also reports what it reached,
# and the script ends with the edges reached per folder of src/ over all targets.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(language_files stored_values time_stamps headless_script pet_home_input \
  minigame_input store_file)
coverage=()
[ "${FUZZ_COVERAGE:-0}" = 1 ] && coverage=(-print_coverage=1)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPURRLO_FUZZ=ON \
  -DPURRLO_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${FUZZ_JOBS:-$(nproc)}" --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

seed_corpus() {  # target folder
  local t="$1" dir="$2"
  mkdir -p "$dir"
  case "$t" in
    language_files) for g in Lokalizacija/Engleski MiniGames/ArapskiInterfejs LokIksOksMasterMind/Tajlandski \
                             Notifikacije/Engleski; do cp "assets/$g.xml" "$dir/${g//\//-}.xml"; done ;;
    time_stamps) printf '\0\0\0\0-8584343488854775808' >"$dir/stamp" ;;
    headless_script) printf 'wait 0.5\ntap @DugmeKuhinja\ndrag @DugmeKuhinja @DugmeKupatilo 0.2\nkey back\n' >"$dir/script" ;;
    stored_values) printf '\0\0\0\4\2Engleski' >"$dir/values" ;;
    pet_home_input) printf '\0\x80\4\0\2\x90\4\0\4\x90\4\0\x0a' >"$dir/touch" ;;
    minigame_input)  # each game: a tap on each half (which starts most), a tilt, Back, frames between
      for g in 0 1 2 3 4 5 6; do
        printf "\\$(printf %o $g)\1\0\0\x80\4\0\x0c\0\0\0\3\x80\4\0\x19\0\0\0\0\xf0\4\0\x0c\0\0\0\3\xf0\4\0\7\xf0\0\0\x19\0\0\0\5\0\0\0\x19\0\0\0" \
          >"$dir/game$g"
      done ;;
    store_file) : >"$dir/as-written"; printf '\0\0\0\x30\4\1\2\3\4' >"$dir/one-edit" ;;
  esac
}

status=0
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  seed_corpus "$t" "$corpus"
  found="tests/fuzz/regressions/$t"
  mkdir -p "$found"
  echo "fuzz $t for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "build-fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
      -artifact_prefix="$found/" -print_final_stats=0 "${coverage[@]}" "$corpus" >"build-fuzz/$t.log" 2>&1; then
    echo "fuzz $t found a fault; the input is in $found/ (replay: build-fuzz/fuzz_$t FILE); log:"
    tail -40 "build-fuzz/$t.log"
    status=1
  fi
  rmdir "$found" 2>/dev/null || true
done
if [ ${#coverage[@]} -gt 0 ]; then
  echo "fuzz coverage by folder (edges reached of all edges, over every target run):"
  awk -f scripts/fuzz_coverage.awk $(printf 'build-fuzz/%s.log ' "${targets[@]}")
fi
exit $status
