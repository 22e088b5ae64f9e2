#!/usr/bin/env bash
# Fuzzes LGO: scripts/fuzz.sh SECONDS WORKERS [--merge]
#
# Builds the fuzz target in the sanitizer build of ./test.sh --sanitize (build/sanitize: clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer), checks that every seed gives the same status through the target
# as through the ramlo command, then runs WORKERS fuzzing processes for SECONDS seconds on one shared corpus
# (build/fuzz/corpus, started from tests/fuzz/corpus and the seeds). Prints libFuzzer's final statistics of every
# worker and exits non-zero on a seed whose status differs and on any crash, leak, timeout or out-of-memory; the
# inputs that found one are in build/fuzz/findings. With --merge, the campaign's corpus is then merged into
# tests/fuzz/corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ] || ! [[ "$1" =~ ^[0-9]+$ && "$2" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS WORKERS [--merge]" >&2
  exit 2
fi
seconds="$1"
workers="$2"
merge="${3:-}"

source "$root/scripts/timing.sh"
"$root/scripts/ensure-dependencies.sh"
out="$root/build/fuzz"
mkdir -p "$out"
# Quiet builds that show their output when they fail.
build() {
  "$@" >"$out/build.log" 2>&1 || { cat "$out/build.log" >&2; exit 1; }
}
build "$root/scripts/configure.sh" sanitize
build cmake --build "$root/build/sanitize" --target lgo_fuzz fuzz_replay -j"$(nproc)"
fuzzer="$root/build/sanitize/tests/fuzz/lgo_fuzz"
replay="$root/build/sanitize/tests/fuzz/fuzz_replay"

# The ramlo command of the normal build when it is configured (CI has just built it), else of a release build.
command_build="$root/build/test"
if [ ! -f "$command_build/CMakeCache.txt" ]; then
  command_build="$root/build/release"
  [ -f "$command_build/CMakeCache.txt" ] || build cmake -S "$root" -B "$command_build" -DCMAKE_BUILD_TYPE=Release
fi
build cmake --build "$command_build" --target ramlo_cli -j"$(nproc)"
ramlo="$command_build/ramlo"

rm -rf "$out/seeds" "$out/findings" "$out/logs" "$out/check"
mkdir -p "$out/seeds" "$out/findings" "$out/logs" "$out/check" "$out/corpus"
# The working folders of the target, in memory where the system offers it: every input writes four files.
work="$(mktemp -d /dev/shm/lgo-fuzz-XXXXXX 2>/dev/null)" || work="$(mktemp -d "$out/work-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work"

# Seeds: the input files of the examples and the end-to-end cases with decimal points and commas (the first byte
# of an input of the target chooses the mark: "P" even, point; "C" odd, comma), and the regressions.
for file in "$root"/examples/*.inp "$root"/tests/cases/*/*.inp; do
  name="$(basename "$file" .inp)"
  { printf 'P'; cat "$file"; } >"$out/seeds/$name-point"
  { printf 'C'; cat "$file"; } >"$out/seeds/$name-comma"
done
cp "$root"/tests/fuzz/regressions/* "$out/seeds/"

# Each seed alone, in a fresh process, through the target and through ramlo.
mismatches=0
time_as "Seed check"
time for seed in "$out"/seeds/*; do
  target_status="$("$replay" "$seed" 2>"$out/check/replay.log" | cut -f1)" || target_status="abort"
  input="$out/check/$(basename "$seed").inp"
  tail -c +2 "$seed" >"$input"
  mode=()
  [ $(( $(head -c 1 "$seed" | od -An -tu1) & 1 )) -eq 1 ] && mode=(--comma)
  command_status="$("$ramlo" "${mode[@]}" "$input" 2>/dev/null | sed -n 's/^Status: \(-*[0-9]*\).*/\1/p')" || true
  if [ "$target_status" != "$command_status" ]; then
    echo "Seed $(basename "$seed"): status $target_status through the target, $command_status through ramlo" >&2
    [ "$target_status" = "abort" ] && tail -n 5 "$out/check/replay.log" >&2
    mismatches=$((mismatches + 1))
  fi
done
echo "Seeds checked: $(ls "$out/seeds" | wc -l), mismatches: $mismatches"
[ "$mismatches" -eq 0 ] || exit 1

cp -n "$root"/tests/fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1
         -close_fd_mask=1 -dict="$root/tests/fuzz/lgo.dict" -artifact_prefix="$out/findings/")
pids=()
for worker in $(seq 1 "$workers"); do
  "$fuzzer" "${options[@]}" -seed="$worker" "$out/corpus" "$out/seeds" >"$out/logs/worker-$worker.log" 2>&1 &
  pids+=($!)
done
# The workers' CPU time counts once they are waited for.
codes=()
time_as "Fuzzing"
time for pid in "${pids[@]}"; do
  code=0
  wait "$pid" || code=$?
  codes+=("$code")
done
failed=0
for index in "${!pids[@]}"; do
  worker=$((index + 1))
  log="$out/logs/worker-$worker.log"
  code="${codes[$index]}"
  echo "Worker $worker (exit code $code):"
  grep -E '^(stat::|#[0-9]+[[:space:]]+DONE)' "$log" | sed 's/^/  /' || true
  if [ "$code" -ne 0 ] || grep -qE '^(==[0-9]+==ERROR|SUMMARY: |ERROR: libFuzzer|lgo_fuzz: )' "$log"; then
    failed=1
    grep -E '(ERROR|SUMMARY|runtime error|lgo_fuzz: |Test unit written)' "$log" | head -n 20 | sed 's/^/  /' >&2
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Fuzzing found a fault; the inputs are in $out/findings and the logs in $out/logs." >&2
  exit 1
fi

if [ "$merge" = "--merge" ]; then
  rm -rf "$out/merged" && mkdir -p "$out/merged"
  "$fuzzer" -merge=1 -timeout=10 -rss_limit_mb=2048 -max_len=16384 -close_fd_mask=1 \
    "$out/merged" "$root/tests/fuzz/corpus" "$out/corpus" "$out/seeds" >"$out/logs/merge.log" 2>&1
  rm -rf "$root/tests/fuzz/corpus" && mv "$out/merged" "$root/tests/fuzz/corpus"
  echo "Merged corpus: $(ls "$root/tests/fuzz/corpus" | wc -l) inputs, $(du -sh "$root/tests/fuzz/corpus" | cut -f1)"
fi
echo "Fuzzing found no fault."
