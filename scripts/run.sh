#!/usr/bin/env bash
# Sets up, builds and starts the client. Extra arguments go to the client,
# for instance: scripts/run.sh --frames 600
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target qorble
exec build/default/src/qorble "$@"
