#!/usr/bin/env bash
# Sets up, builds and runs every test, in the normal build and under AddressSanitizer + UBSan.
# Usage: scripts/test.sh [preset...]   (default: default asan)
# The normal build's unit test binary runs once, whole, as one process (what a user's run does,
# and far faster than a process per test); the sanitized one runs as a shard a core. ctest runs
# the few other tests. Developers may still use
# `ctest --preset NAME` for a process per test. The last line is "N passed, N failed".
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

passed=0
failed=0
# Adds the counts of one gtest run's summary (its log in $1) to the totals; a run that ended
# without its summary (a crash) counts as one failure.
count_gtest() {
  local ok bad
  ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\.$/\1/p' "$1" | tail -n 1)
  bad=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\{0,1\}, listed below:$/\1/p' "$1" | tail -n 1)
  if [ -z "$ok" ]; then
    echo "== the test binary ended without its summary"
    failed=$((failed + 1))
    return 1
  fi
  passed=$((passed + ok))
  failed=$((failed + ${bad:-0}))
  [ -z "$bad" ]
}

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for preset in "${presets[@]}"; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  start=$SECONDS
  binary="build/$preset/tests/qorble_tests"
  if [ "$preset" = default ]; then
    set +e
    "$binary" 2>&1 | tee "$logs/whole" | grep -v '^\[       OK \]\|^\[ RUN      \]'
    rc=${PIPESTATUS[0]}
    set -e
    # Past a clean summary, a non-zero exit is a fault at exit.
    if count_gtest "$logs/whole" && [ "$rc" -ne 0 ]; then
      echo "== $preset: the test binary exited with $rc"
      failed=$((failed + 1))
    fi
  else
    # The sanitized binary is several times slower: the normal build has shown it passes whole,
    # so here it runs as one shard a core, side by side.
    pids=()
    for ((shard = 0; shard < jobs; shard++)); do
      GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard "$binary" >"$logs/$shard" 2>&1 &
      pids+=($!)
    done
    for ((shard = 0; shard < jobs; shard++)); do
      set +e
      wait "${pids[$shard]}"
      rc=$?
      set -e
      grep -v '^\[       OK \]\|^\[ RUN      \]\|^\[----------\]\|^$' "$logs/$shard" | sed "s/^/[shard $shard] /" | grep -v '\] \[==========\]\|\] \[  PASSED  \]\|Note: This is test shard' || true
      if count_gtest "$logs/$shard" && [ "$rc" -ne 0 ]; then
        echo "== $preset: shard $shard exited with $rc"
        failed=$((failed + 1))
      fi
    done
  fi
  echo "== $preset: the test binary took $((SECONDS - start)) s"
  # The tests that are not the binary's (tools run as programs).
  if ctest --preset "$preset" -LE unit -j "$jobs"; then
    passed=$((passed + $(ctest --preset "$preset" -LE unit -N | sed -n 's/^Total Tests: //p')))
  else
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
