#!/usr/bin/env bash
# Configures one of the two builds of the suite, in build/NAME: scripts/configure.sh test|sanitize
#   test      g++, optimised as a release, warnings as errors: ./test.sh
#   sanitize  clang with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's instrumentation, at -O1,
#             kept values checked: ./test.sh --sanitize and scripts/fuzz.sh share it (the warnings of g++ are
#             the ones that fail a build; clang's are shown)
# Both keep only line tables as debug information: enough for the stack traces of a failure, and it spares
# much of the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
  test)
    options=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
             "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DRAMLO_WERROR=ON)
    ;;
  sanitize)
    options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only
             -DRAMLO_SANITIZE=ON -DRAMLO_WERROR=OFF -DRAMLO_CHECK_KEPT_VALUES=ON)
    ;;
  *)
    echo "usage: scripts/configure.sh test|sanitize" >&2
    exit 2
    ;;
esac
cmake -S "$root" -B "$root/build/$1" "${options[@]}"
