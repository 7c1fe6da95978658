#!/usr/bin/env bash
# The driver's targets line lists every button that a tap on the window reaches, each inside the window, and nothing
# beyond its edges: on the map of a late game, whose labels lie far past the edges too, and on a city's screen, whose
# manager's portrait is drawn past the button's own edges. Usage: targets.sh DRIVER
set -euo pipefail
drive=$1
out=$(mktemp)
log=$(mktemp)
trap 'rm -f "$out" "$log"' EXIT

script='
start
late
run 1
tap ReviewAppModal/laterButton
run 1
targets
tap WorldLabels/Factory1/unlockState/cityButton
targets
'
if ! "$drive" --window --size 360x640 - >"$out" 2>"$log" <<<"$script"; then
    tail -n 20 "$log"
    exit 1
fi

failed=0
for path in MainMenuScreen/bottomButtons/shopButton TradingCityScreen/managerButton TradingCityScreen/closeButton; do
    grep -q "^$path " "$out" || { echo "FAILED: $path is not among the targets"; failed=1; }
done
awk '
    /^[^ ]+ [0-9]+x[0-9]+ at -?[0-9]+,-?[0-9]+/ {
        split($2, size, "x"); split($4, place, ",")
        if (place[1] < 0 || place[2] < 0 || place[1] + size[1] > 360 || place[2] + size[2] > 640) {
            print "FAILED: " $0 " is not inside the window of 360x640"; failed = 1
        }
    }
    END { exit failed }
' "$out" || failed=1
exit $failed
