#!/usr/bin/env bash
# The game's own program, on a display and in real time: it takes keys and clicks from the X server, saves however it
# is told to end, and says plainly why it cannot start. Usage: real_program.sh GAME DRIVER
set -euo pipefail
game=$1 drive=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in {1..300}; do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}

launch() {
    : >"$work/log" # now, so that the last run's lines are not taken for this one's
    "$game" --home "$work/home" --language en 2>"$work/log" &
    pid=$!
    eventually "the game does not start" grep -q "Init system in controller RegionController" "$work/log"
}

expect_saved_exit() {
    wait "$pid" || fail "$1 ends the game with status $?"
    grep -qF "[SAVE] Force save complete" "$work/log" || fail "$1 does not save"
    ! grep -F "[SKIN]" "$work/log" || fail "a skin has a fault"
}

env -u DISPLAY -u QT_QPA_PLATFORM "$game" --home "$work/home" 2>"$work/log" && fail "it starts without a display"
grep -q "no display" "$work/log" || fail "it does not say that there is no display"

for signal in TERM INT; do
    launch
    timeout 30 "$game" --home "$work/home" 2>"$work/second" && fail "a second game starts on the same home"
    grep -q "already running" "$work/second" || fail "the second game does not say why it stops"
    kill -s "$signal" "$pid"
    expect_saved_exit "SIG$signal"
done

find_window() {
    window=$(xdotool search --onlyvisible --name "Ten Cities")
}

# Escape opens the exit dialog, whose left button quits.
quit_by_dialog() {
    xdotool mousemove --window "$window" 270 20 key Escape sleep 0.6 mousemove --window "$window" 165 615 click 1 sleep 0.3
    ! kill -0 "$pid"
} 2>/dev/null
launch
eventually "no window opens" find_window
eventually "the exit dialog does not end the game" quit_by_dialog
expect_saved_exit "the exit dialog"

echo "store get save" | "$drive" --home "$work/home" - | grep playingTime >/dev/null || fail "the home holds no save"
