#!/usr/bin/env bash
# Sets up, builds and runs every test, in the normal build and under AddressSanitizer + UBSan.
# Usage: scripts/test.sh [preset...]   (default: default asan)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(default asan)
jobs=$(nproc)

# The parsers' fuzz targets, a minute each, on a full run (clang comes with the set-up).
if [ $# -eq 0 ]; then
  scripts/fuzz.sh 60
fi

for preset in "${presets[@]}"; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done
