#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz, clang) and runs each for a while, starting from its
# seed corpus in fuzz/corpus/<name>/ (what it finds is kept under build/fuzz/corpus/).
# Usage: scripts/fuzz.sh [seconds per target] [name...]   (default 60, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

targets=()
if [ $# -gt 0 ]; then
  for name in "$@"; do
    [ -f "fuzz/$name.cpp" ] || { echo "no fuzz target fuzz/$name.cpp" >&2; exit 2; }
    targets+=("fuzz_$name")
  done
else
  for source in fuzz/*.cpp; do
    targets+=("fuzz_$(basename "$source" .cpp)")
  done
fi
[ ${#targets[@]} -eq 0 ] && exit 0

cmake --preset fuzz >/dev/null
# Only the fuzz targets: the rest of the tree is built by g++ in the other presets.
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"
# The targets run side by side; each keeps its own log, shown when it ends.
pids=()
for target_name in "${targets[@]}"; do
  target="build/fuzz/fuzz/$target_name"
  name="${target_name#fuzz_}"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then cp -n "fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true; fi
  limits=(-max_len=8192)
  # Rich text takes texts long enough that a layout growing with the square of the length runs
  # into the time-out.
  [ "$name" = rich_text ] && limits=(-max_len=262144 -timeout=60)
  echo "== fuzz $name for ${seconds}s"
  "$target" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 "$corpus" \
    > "build/fuzz/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  name="${targets[$i]#fuzz_}"
  if wait "${pids[$i]}"; then
    echo "== fuzz $name: no crash ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "== fuzz $name FAILED:"; tail -n 40 "build/fuzz/$name.log"; status=1
  fi
done
exit $status
