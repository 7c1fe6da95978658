#!/usr/bin/env bash
# Plays a window scenario in a phone's window of 360x640 and, on each screen that it shows, asks for every button
# that a tap would reach. Fails on a hit area under 48x48 window pixels, and on two hit areas that overlap, since a
# finger on the one could reach the other. Usage: touch_targets.sh DRIVER SCENARIO
set -euo pipefail
drive=$1
scenario=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# After each line that expects a screen: that screen's state, which ends the list before it, and the targets.
awk -v screens="$work/screens" '
    { print }
    /^expect state [^ ]+ == shown$/ { print "state " $3; print "targets"; print $3 > screens }
' "$scenario" >"$work/script"

if ! "$drive" --window --size 360 640 - <"$work/script" >"$work/out" 2>"$work/log"; then
    tail -n 20 "$work/log"
    echo "FAILED: the scenario did not play"
    exit 1
fi

awk -v least=48 '
    FILENAME == ARGV[1] { screen[++screens] = $0; next }
    # A line that is no target ends a screen and begins the next.
    !/^[^ ]+ [0-9]+x[0-9]+ at -?[0-9]+,-?[0-9]+$/ { check(); ++at; next }
    {
        split($2, size, "x"); split($4, place, ",")
        ++n; path[n] = $1; w[n] = size[1]; h[n] = size[2]; x[n] = place[1]; y[n] = place[2]
    }
    function check(  i, j) {
        for (i = 1; i <= n; ++i) {
            if (w[i] < least || h[i] < least) fault(screen[at] ": " path[i] " is " w[i] "x" h[i])
            for (j = i + 1; j <= n; ++j) {
                # By more than a pixel, which the rounding of the edges may give.
                if (x[i] + 1 < x[j] + w[j] && x[j] + 1 < x[i] + w[i] && y[i] + 1 < y[j] + h[j] && y[j] + 1 < y[i] + h[i])
                    fault(screen[at] ": " path[i] " and " path[j] " overlap")
            }
        }
        n = 0
    }
    function fault(message) { print "FAILED: " message; ++faults }
    END {
        check()
        if (at != screens) { print "FAILED: " at " screens for " screens " expected"; exit 1 }
        print screens " screens checked"
        exit faults > 0
    }
' "$work/screens" "$work/out"
