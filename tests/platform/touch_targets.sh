#!/usr/bin/env bash
# Plays window scenarios one after another, in one game, in a window of the size and the language given, and on each
# screen that they show asks for every button that a tap would reach. Fails on a hit area under 48x48 window pixels,
# unless the map or a list shows it only in part, and on two hit areas that overlap, since a finger on the one could
# reach the other, and on what the driver's `layout` finds there, such as a text that something cuts into or one too
# small to read. Being played in the window, the scenarios also fail on any fault of a skin, such as a text that
# does not fit. Usage: touch_targets.sh DRIVER WIDTHxHEIGHT LANGUAGE SCENARIO...
set -euo pipefail
drive=$1
size=$2
language=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# After each line that expects a screen: that screen's state, which ends the list before it, and the targets.
awk -v screens="$work/screens" '
    FNR == 1 { file = FILENAME; sub(".*/", "", file) }
    { print }
    /^expect state [^ ]+ == shown$/ { print "state " $3; print "targets"; print "layout"; print file ": " $3 > screens }
' "$@" >"$work/script"

# The screens that were reached are checked even when a later line fails.
played=0
"$drive" --window --size "$size" --language "$language" - <"$work/script" >"$work/out" 2>"$work/log" || played=$?

awk -v least=48 -v where="$size, $language" -v played=$played '
    FILENAME == ARGV[1] { screen[++screens] = $0; next }
    /^layout: / { fault(screen[at] ": " substr($0, 9)); next }
    # A line that is no target ends a screen and begins the next.
    !/^[^ ]+ [0-9]+x[0-9]+ at -?[0-9]+,-?[0-9]+( in part)?$/ { check(); ++at; next }
    {
        split($2, size, "x"); split($4, place, ",")
        ++n; path[n] = $1; w[n] = size[1]; h[n] = size[2]; x[n] = place[1]; y[n] = place[2]; part[n] = NF > 4
    }
    function check(  i, j) {
        for (i = 1; i <= n; ++i) {
            if (!part[i] && (w[i] < least || h[i] < least)) fault(screen[at] ": " path[i] " is " w[i] "x" h[i])
            for (j = i + 1; j <= n; ++j) {
                # By more than a pixel, which the rounding of the edges may give.
                if (x[i] + 1 < x[j] + w[j] && x[j] + 1 < x[i] + w[i] && y[i] + 1 < y[j] + h[j] && y[j] + 1 < y[i] + h[i])
                    fault(screen[at] ": " path[i] " and " path[j] " overlap")
            }
        }
        n = 0
    }
    function fault(message) { print "FAILED: " where ", " message; ++faults }
    END {
        check()
        if (played == 0 && at != screens) { print "FAILED: " at " screens for " screens " expected"; exit 1 }
        print at + 0 " screens checked in " where
        exit faults > 0
    }
' "$work/screens" "$work/out" || checked=$?
if [ "$played" != 0 ]; then
    tail -n 20 "$work/log"
    echo "FAILED: the scenarios did not play to their end in $size, $language"
    exit 1
fi
exit "${checked:-0}"
