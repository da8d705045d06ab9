#!/usr/bin/env bash
# Runs the real fuzzers: builds fuzz/ with clang's libFuzzer + AddressSanitizer +
# UndefinedBehaviorSanitizer in build-fuzz/ and runs each target for SECONDS (default 60).
# The tree's corpus (fuzz/corpus/<target>) seeds each run; what the fuzzer learns goes to
# build-fuzz/corpus/<target>. A crash, a failed check or a hang is written to
# build-fuzz/findings/<target>/: fix it and copy the input into fuzz/corpus/<target> as
# regression-<what>, so every build replays it (ctest fuzz.<target>).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./tools/setup.sh clang libclang-rt-14-dev >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
targets=(document store_import backup language content script)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOLV_FUZZ=ON -DOLV_TESTS=OFF -DOLV_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  log="build-fuzz/fuzz_$t.log"
  if ./build-fuzz/fuzz/"fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t/" \
       "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $t: $runs executions in ${seconds}s, no finding"
  else
    status=1
    echo "fuzz $t: FINDING (see $log):"
    grep -E "ERROR|check failed|runtime error|Test unit written" "$log" | head -5
  fi
done
exit $status
