#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing (a fresh machine needs them once): the
# compiler, CMake and make, GoogleTest (its CMake files also need GoogleMock), nm for the export check, Google
# Benchmark and Python for the benchmark and its generated input, and clang with its fuzzer and sanitizer
# runtimes for the sanitizer build (./test.sh --sanitize and scripts/fuzz.sh).
set -euo pipefail
packages=(g++ cmake make libgtest-dev libgmock-dev binutils libbenchmark-dev python3 clang libclang-rt-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
