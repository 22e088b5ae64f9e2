#!/usr/bin/env bash
# Summarises the last ctest run of a build: scripts/summarise-tests.sh BUILD_FOLDER
# Prints each failed test on a line of its own (a gtest test by its name, with the ctest entry whose process
# ran it; a test whose process stopped inside it as CRASHED; any other entry by its name), then one line with
# the number of gtest tests run and of the further ctest entries, and how many failed. Exits non-zero when a
# test failed or the log is missing.
set -euo pipefail
log="${1:?usage: scripts/summarise-tests.sh BUILD_FOLDER}/Testing/Temporary/LastTest.log"
if [ ! -f "$log" ]; then
  echo "No test log in $log" >&2
  exit 1
fi
awk '
  # An entry of ctest begins with "N/M Test: NAME" and ends with "Test Passed." or another "Test ..." verdict.
  /^[0-9]+\/[0-9]+ Test: / {
    entry = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", entry)
    gtest = 0; entry_failed = 0; running = ""
    next
  }
  /^\[ RUN      \] / { gtest = 1; running = substr($0, 14); next }
  /^\[       OK \] / || /^\[  SKIPPED \] / { if (running != "") { ran++; running = "" } next }
  # gtest repeats the failed tests in a list at the end of its output: only a result of the running test counts.
  /^\[  FAILED  \] / {
    name = substr($0, 14); sub(/ \([0-9]+ ms\)$/, "", name)
    if (running != "" && index(name, running) == 1) {
      ran++; failed++; entry_failed++; running = ""
      printf "FAILED   %s  (%s)\n", name, entry
    }
    next
  }
  /^Test Passed\.$/ { if (!gtest) further++; entry = ""; next }
  /^Test (Failed|Not Run)/ {
    if (running != "") {
      ran++; failed++
      printf "CRASHED  %s  (%s stopped in it)\n", running, entry
    } else if (!gtest) {
      further++; failed++
      printf "FAILED   %s\n", entry
    } else if (!entry_failed) {
      failed++
      printf "FAILED   %s  (after its tests passed: see its output)\n", entry
    }
    entry = ""; running = ""
    next
  }
  END {
    printf "Summary: %d gtest tests and %d further tests ran, %s\n", ran, further,
           failed ? failed " failed" : "all passed"
    exit failed ? 1 : 0
  }
' "$log"
