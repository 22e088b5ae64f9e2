#!/usr/bin/env bash
# Configures, builds and runs the whole test suite, then the benchmark once, briefly (its figures come from
# ./bench.sh).
# ./test.sh             the normal build (g++, warnings are errors), in build/test
# ./test.sh --sanitize  the same tests built with clang, AddressSanitizer and UndefinedBehaviorSanitizer, in
#                       build/sanitize
# Ends with each failed test on a line of its own and a summary line, and says how long each step took.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/timing.sh"
"$root/scripts/ensure-dependencies.sh"
name=test
if [ "${1:-}" = "--sanitize" ]; then
  name=sanitize
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
build="$root/build/$name"
"$root/scripts/configure.sh" "$name"
time_as "Build"
time cmake --build "$build" -j"$(nproc)"
status=0
time_as "Tests"
time ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=$?
"$root/scripts/summarise-tests.sh" "$build" || status=1
[ "$status" -eq 0 ] || exit "$status"
time_as "Benchmark"
time "$build/bench/ramlo_bench" --benchmark_min_time=0.01 --benchmark_repetitions=1
