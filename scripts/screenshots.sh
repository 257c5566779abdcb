#!/usr/bin/env bash
# Writes a PNG of each main screen, drawn offscreen, into a folder (build/screenshots by default):
#   scripts/screenshots.sh [FOLDER]
# The login and home screens come from the client itself (home by the development login
# against the development server), the battle and its result from the client playing a battle
# record of tests/data/battles as its debug battle, and the other screens from qorble_screens,
# which opens one view with a fixture player through the tests' view harness.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
out="${1:-build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target qorble qorble_screens qorble_devserver_main \
  qorble_generated_pictures >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
client="$root/build/default/src/qorble"

work="$(mktemp -d)"
devserver=""
cleanup() {
  if [ -n "$devserver" ]; then kill "$devserver" 2>/dev/null || true; fi
  [ -n "${KEEP_WORK:-}" ] && echo "screenshots: logs in $work" || rm -rf "$work"
}
trap cleanup EXIT

shot() {  # NAME FRAMES [CLIENT ARGS...]: the client from its own working folder
  local name="$1" frames="$2"
  shift 2
  mkdir -p "$work/$name"
  (cd "$work/$name" && "$client" --frames "$frames" --writable "$work/$name/w" \
    --screenshot "$out/$name.png" "$@" >"$work/$name.log" 2>&1) ||
    echo "screenshots: $name failed (see $work/$name.log)"
}

screen() {  # NAME VIEW_ID
  build/default/tools/qorble_screens "$2" "$out/$1.png" >"$work/$1.log" 2>&1 ||
    echo "screenshots: $1 failed (see $work/$1.log)"
}

build/default/tools/qorble_devserver --quiet >"$work/devserver.log" 2>&1 &
devserver=$!
sleep 0.5
shot login 120
shot home 900 --dev-login
kill "$devserver" 2>/dev/null || true
devserver=""

# The battle: a shipped folder whose launch configuration plays the debug battle file.
mkdir -p "$work/assets/src"
ln -s "$root/assets/res" "$work/assets/res"
for f in "$root"/assets/src/*; do
  [ "$(basename "$f")" = config.json ] || ln -s "$f" "$work/assets/src/"
done
sed 's/"WAR_DEBUG": false/"WAR_DEBUG": true/' assets/src/config.json >"$work/assets/src/config.json"
mkdir -p "$work/battle" "$work/result"
cp tests/data/battles/actions.json "$work/battle/fightTest1.rd"    # every battle action
cp tests/data/battles/fightTest1.rd "$work/result/fightTest1.rd"   # 16 s to its result
shot battle 600 --assets "$work/assets"
shot result 1500 --assets "$work/assets"

screen team FORMATION_VIEW
screen equipment EQUIPINFO_VIEW
screen monster MONSTERDATA_VIEW
screen campaign FIGHT_STAGE
screen shop SHOP_VIEW
screen bag BAG_VIEW
screen mail EMAIL_VIEW
screen chat CHAT_VIEW
screen guild UNIONMAIN_VIEW
screen arena ARENA_VIEW
screen tower ENDLESS_MAIN
screen tasks TASK_VIEW
screen welfare LUXURYSIGN_VIEW
screen tutorial MAIN_VIEW+GUIDE_CLICK_VIEW
screen venture VENTUREMAIN_VIEW
screen handbook HANDBOOK_VIEW

echo "screenshots: $(ls "$out"/*.png | wc -l) pictures in $out"
