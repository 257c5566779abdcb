#!/usr/bin/env bash
# Sets up, builds and starts the development server and the client, pointed at that server.
# Extra arguments go to the client, for instance:
#   scripts/run.sh --frames 600
#   scripts/run.sh --headless --dev-login     # plays the login road by itself, then ends
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target qorble qorble_devserver_main
# A stand-in for development, not a game server. It takes free ports of its own (never another
# program's server on the usual ones), keeps its state in debugruntime/devserver/ and ends with
# the client.
data="$PWD/debugruntime/devserver"
mkdir -p "$data"
log="$data/server.log"
build/default/tools/qorble_devserver --http-port 0 --game-port 0 --data "$data" >"$log" 2>&1 &
devserver=$!
trap 'kill "$devserver" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 200); do
  port=$(sed -n 's/^devserver: .* HTTP port \([0-9][0-9]*\), game port.*/\1/p' "$log")
  [ -n "$port" ] && break
  kill -0 "$devserver" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "run.sh: the development server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "run.sh: development server on 127.0.0.1:$port, database $(sed -n 's/^devserver: database //p' "$log"), log $log"
build/default/src/qorble --dev-server "$port" "$@"
