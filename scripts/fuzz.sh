#!/usr/bin/env bash
# Runs fuzz targets for as long as wanted, one after the other:
#   scripts/fuzz.sh [seconds] [target...]
# 600 seconds each and every target unless told; the targets are those of
# build/fuzz/*.sh (fuzz_rarreader, fuzz_inifile, fuzz_projectsettings,
# fuzz_programsettings, fuzz_pagereader). New inputs collect in
# build/fuzz/corpus/<target>; a crash, a hang or a memory blow-up stops the
# run and leaves its input in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi

[[ -f build/CMakeCache.txt ]] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target fuzzers -j"$(nproc)"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for runner in build/fuzz/*.sh; do
    targets+=("$(basename "$runner" .sh)")
  done
fi
for target in "${targets[@]}"; do
  if [[ ! -x build/fuzz/$target.sh ]]; then
    echo "No fuzz target $target (clang and libFuzzer installed?)" >&2
    exit 1
  fi
  echo "== $target: $seconds s"
  "build/fuzz/$target.sh" "$seconds"
done
