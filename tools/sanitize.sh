#!/usr/bin/env bash
# Builds the core library, every test suite and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder (clang, build-san/), runs every suite
# offscreen, then every fuzz target over its seed corpus (fuzz/corpus/<target>/) for
# FUZZ_SECONDS seconds (60), all targets at once. Fails on a failing test, on any sanitizer report and on any
# fuzz finding (crash, content check, leak, timeout).
#
#   tools/sanitize.sh                    everything (what .ci/run does after ./test.sh)
#   FUZZ_SECONDS=0 tools/sanitize.sh     the suites only
#   JOBS=2 tools/sanitize.sh             build and run with two jobs (default: nproc)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${JOBS:-$(nproc)}"
fuzz_seconds="${FUZZ_SECONDS:-60}"
build="${SAN_BUILD_DIR:-build-san}"
logs="$build/sanitize-logs"
start=$SECONDS

# Under CI a compiler warning fails this build too, as it fails the release build.
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

./tools/setup-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DQX_BUILD_FUZZ=ON -DQX_BUILD_BENCH=OFF \
      -DQX_WERROR=$werror >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "sanitizer build: $((SECONDS - start)) s"
rm -rf "$logs"
mkdir -p "$logs"

# Any report ends the program with a failure; leaks are reports too.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
reports='ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer'

suites=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --output-log "$logs/tests.log" || status=1
if grep -Eq "$reports" "$logs/tests.log"; then
  echo "sanitizer reports in the test suites:"
  grep -E "$reports" "$logs/tests.log" | head -20
  status=1
fi
echo "suites under the sanitizers: $((SECONDS - suites)) s"
[ "$status" -eq 0 ] || { echo "FAILED: test suites under the sanitizers"; exit 1; }

if [ "$fuzz_seconds" -gt 0 ]; then
  fuzzing=$SECONDS
  targets=()
  for t in "$build"/bin/fuzz_*; do targets+=("$(basename "$t")"); done
  # Each target gets a scratch corpus of its own (new inputs land there) and the seeds.
  # A smaller quarantine of freed memory than in the suites: the fuzzers free and allocate
  # the same sizes thousands of times a second, and fresh pages for each would halve the runs.
  run() {
    local t="$1" scratch="$build/fuzz-corpus/$1"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=32" \
    "$build/bin/$t" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$logs/$t-" "$scratch" "fuzz/corpus/$t" >"$logs/$t.log" 2>&1
  }
  # All targets run side by side, whatever the number of cores: the fuzzing takes
  # FUZZ_SECONDS in all, and each target gets its share of the machine.
  pids=()
  names=()
  for t in "${targets[@]}"; do
    run "$t" &
    pids+=($!)
    names+=("$t")
  done
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || { echo "FAILED: ${names[$i]}"; status=1; }
  done
  for t in "${targets[@]}"; do
    runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$logs/$t.log" | grep -Eo '[0-9]+$' || echo 0)
    echo "$t: $runs runs in $fuzz_seconds s ($((runs / fuzz_seconds)) per second)"
    if grep -Eq "$reports|content check failed|ERROR: libFuzzer" "$logs/$t.log"; then
      grep -E "$reports|content check failed|ERROR: libFuzzer" "$logs/$t.log" | head -5
      echo "FAILED: $t (log: $logs/$t.log)"
      status=1
    fi
  done
  echo "fuzzing: $((SECONDS - fuzzing)) s"
fi
echo "sanitizers and fuzzing: $((SECONDS - start)) s in all"
[ "$status" -eq 0 ] || { echo "FAILED"; exit 1; }
echo "passed"
