#!/usr/bin/env bash
# Builds the benchmark in a Release build (build/bench) and runs it: medians of five repetitions.
# ./bench.sh                 the figures
# ./bench.sh --brief         one short repetition of each benchmark: shows that it runs (CI)
# Further arguments go to the benchmark program (e.g. --benchmark_filter=Solver).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/ensure-dependencies.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target ramlo_bench -j"$(nproc)"
options=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
if [ "${1:-}" = "--brief" ]; then
  shift
  options=(--benchmark_min_time=0.01 --benchmark_repetitions=1)
fi
"$build/bench/ramlo_bench" "${options[@]}" "$@"
