#!/usr/bin/env bash
# Runs one input data file: ./run.sh examples/FILE.inp
# Builds Ramlo first when needed, then prints the status and where the report, plot and message files are.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: ./run.sh [--comma] INPUT_FILE" >&2
  exit 2
fi
"$root/scripts/ensure-dependencies.sh"
build="$root/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target ramlo_cli -j"$(nproc)" >/dev/null
exec "$build/ramlo" "$@"
