#!/usr/bin/env bash
# Configures, builds (warnings are errors) and runs the whole test suite.
# ./test.sh            the normal build, in build/test
# ./test.sh --sanitize  the same tests with AddressSanitizer and UndefinedBehaviorSanitizer, in build/sanitize
# Both then run the benchmark once, briefly. The run ends with each failed test on a line of its own and a
# summary line.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/ensure-dependencies.sh"
build="$root/build/test"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAMLO_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build/sanitize"
  options=(-DCMAKE_BUILD_TYPE=Debug -DRAMLO_WERROR=ON -DRAMLO_SANITIZE=ON)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cmake -S "$root" -B "$build" "${options[@]}"
cmake --build "$build" -j"$(nproc)"
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=$?
"$root/scripts/summarise-tests.sh" "$build" || status=1
[ "$status" -eq 0 ] || exit "$status"
# The benchmark, briefly: it must run; its figures come from ./bench.sh.
"$build/bench/ramlo_bench" --benchmark_min_time=0.01 --benchmark_repetitions=1
