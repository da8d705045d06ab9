#!/usr/bin/env bash
# Builds Olvarin twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test of both builds: unit tests, script tests and the content check.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

# The C++ sources keep the project's format (.clang-format); `clang-format -i` mends a file.
git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp' 'fuzz/*.h' | xargs clang-format --dry-run --Werror

run_suite build
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-asan -DOLV_SANITIZE=ON -DOLV_BENCH=OFF
echo "all tests passed"
