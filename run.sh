#!/usr/bin/env bash
# Runs one input data file: ./run.sh examples/FILE.inp
# Builds Ramlo first when needed, then prints the status and where the report, plot and message files are.
# The first build takes minutes and shows its progress; later runs rebuild what changed, quietly.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
if [ $# -lt 1 ]; then
  echo "usage: ./run.sh [--comma] INPUT_FILE" >&2
  exit 2
fi
"$root/scripts/ensure-dependencies.sh"
build="$root/build/release"
first_build=false
[ -x "$build/ramlo" ] || first_build=true
if $first_build; then
  echo "Building Ramlo (first run only)..." >&2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
if ! $first_build; then
  cmake --build "$build" --target ramlo_cli -j"$(nproc)" >/dev/null
else
  log="$build/first-build.log"
  # CMake's percentage lines show the progress; the whole output is kept in the log and shown on a failure.
  if ! cmake --build "$build" --target ramlo_cli -j"$(nproc)" 2>&1 | tee "$log" |
      { grep --line-buffered -E '^\[ *[0-9]+%\]' || true; } >&2; then
    echo "The build failed; its output follows (also in $log):" >&2
    cat "$log" >&2
    exit 2
  fi
  echo "Built Ramlo." >&2
fi
exec "$build/ramlo" "$@"
