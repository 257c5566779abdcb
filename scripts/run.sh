#!/usr/bin/env bash
# Sets up, builds and starts the development server and the client, whose shipped settings
# point at that server. Extra arguments go to the client, for instance:
#   scripts/run.sh --frames 600
#   scripts/run.sh --headless --dev-login     # plays the login road by itself, then ends
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target qorble qorble_devserver_main
# A scripted stand-in for development, not a game server; it ends with the client. When its
# ports are taken (one runs already) it says so and the client uses the one that runs.
build/default/tools/qorble_devserver &
devserver=$!
trap 'kill "$devserver" 2>/dev/null || true' EXIT
sleep 0.3
build/default/src/qorble "$@"
