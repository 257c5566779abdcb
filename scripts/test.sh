#!/usr/bin/env bash
# Sets up, builds and runs every test, in the normal build and under AddressSanitizer + UBSan.
# Usage: scripts/test.sh [preset...]   (default: default asan)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(default asan)
jobs=$(nproc)

# The parsers' fuzz targets side by side on a full run (clang comes with the set-up): half a
# minute of the machine's cores in all, so more targets than cores each get less time rather
# than the run growing. Long runs: scripts/fuzz.sh.
if [ $# -eq 0 ] && ls fuzz/*.cpp >/dev/null 2>&1; then
  targets=$(ls fuzz/*.cpp | wc -l)
  cores=$jobs
  [ "$targets" -lt "$cores" ] && cores=$targets
  scripts/fuzz.sh $(( 30 * cores / targets ))
fi

for preset in "${presets[@]}"; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done
