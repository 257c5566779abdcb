#!/usr/bin/env bash
# Lists every include in src/app whose target sits on a higher floor than the includer, and
# counts them. The floors (lowest first), as platform/src/ui/LayoutFormat.md "Floors" gives them:
#   1 utils   utils/, port/, and the leaf files Runtime, Config, Version, LaunchFiles,
#             DebugBattle
#   2 data    cache/, const/
#   3 session common/ (the function library and its tables), net/, net_service/, order/, sdk/,
#             Deployment
#   4 manager manager/
#   5 core    core/ (the view framework, the battle, the tutorial), action/, skill/
#   6 views   views/
#   7 root    Entry, GameInit, MainScene, MyApp, DevLogin, LaunchOptions, HostServices
# A file may include its own floor and those below it. Run from anywhere in the repo;
# --quiet prints only the count. Exit status 0 either way (a report, not a gate).
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

quiet=0
[[ "${1:-}" == --quiet ]] && quiet=1
grep -rn '#include "app/' src/app --include='*.h' --include='*.cpp' | sort | awk -v quiet="$quiet" '
function floor(p) {
    if (p ~ /^(utils|port)\// || p ~ /^(Runtime|Config|Version|LaunchFiles|DebugBattle)\./) return 1
    if (p ~ /^(cache|const)\//) return 2
    if (p ~ /^(common|net|net_service|order|sdk)\// || p ~ /^Deployment\./) return 3
    if (p ~ /^manager\//) return 4
    if (p ~ /^(core|action|skill)\//) return 5
    if (p ~ /^views\//) return 6
    if (p ~ /^(Entry|GameInit|MainScene|MyApp|DevLogin|LaunchOptions|HostServices)\./) return 7
    print "floors.sh: no floor for " p > "/dev/stderr"
    return 0
}
{
    split($0, part, ":")
    from = substr(part[1], length("src/app/") + 1)
    if (!match($0, /#include "app\/[^"]*"/)) next
    target = substr($0, RSTART + 14, RLENGTH - 15)
    f = floor(from); t = floor(target)
    if (t > f) {
        count++
        if (!quiet) printf "%s (%d) -> %s (%d)\n", from, f, target, t
    }
}
END { printf "%d include(s) run up\n", count }'
