#!/usr/bin/env bash
# The game's own program, on a display and in real time: it takes keys and clicks from the X server, saves however it
# is told to end, and says plainly why it cannot start, in a window too. Usage: real_program.sh GAME DRIVER
set -euo pipefail
game=$1 drive=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"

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

# windows TITLE
windows() {
    { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | sort
}

# A window titled $2 that was not there before, in $refusal.
new_window() {
    refusal=$(comm -13 <(echo "$1") <(windows "$2") | head -1)
    [[ -n $refusal ]]
}

# expect_refusal WHAT REASON HOME [LANGUAGE]: a game on HOME, in English or LANGUAGE, says REASON on standard error and
# in a window titled in that language, and ends with status 1 once the window's OK button is clicked.
expect_refusal() {
    local before language=${4:-en} title="Ten Cities"
    [[ $language == ru ]] && title="Десять городов"
    before=$(windows "$title")
    "$game" --home "$3" --language "$language" 2>"$work/refused" &
    local refused=$!
    eventually "$1 shows no window" new_window "$before" "$title"
    grep -q "$2" "$work/refused" || fail "$1 does not say why it stops: $(cat "$work/refused")"
    ! grep "Error:" "$work/refused" || fail "the window of $1 has a fault"
    kill -0 "$refused" || fail "$1 does not wait for the window to be closed"
    eval "$(xdotool getwindowgeometry --shell "$refusal")"
    xdotool mousemove --window "$refusal" $((WIDTH - 60)) $((HEIGHT - 40)) click 1
    local status=0
    wait "$refused" || status=$?
    [[ $status == 1 ]] || fail "$1 ends with status $status after its window is closed"
}

: >"$work/file"
expect_refusal "a home that cannot be made" \
    "cannot keep its files in $work/file/home: a file stands where a folder should be" "$work/file/home"
expect_refusal "a home that cannot be made, in Russian" \
    "не может хранить файлы в папке $work/file/home: на месте папки лежит файл" "$work/file/home" ru
mkdir -p "$work/odd/device-id"
expect_refusal "a folder where the device's identifier should be" \
    "cannot keep its file $work/odd/device-id: a folder stands where a file should be" "$work/odd"

# The store's own troubles are told in the game's words and, under --language ru, in Russian: the window holds nothing
# in small Latin letters but the path and the option's name.
told_in_russian() {
    local told
    told=$(grep "^tencities: " "$work/refused" | sed "s|^tencities: ||; s|$2||g; s|--home||g")
    ! grep -q "[a-z]" <<<"$told" || fail "$1 is told in other words than the game's own: $told"
}
mkdir -p "$work/journal/store.sqlite-journal"
expect_refusal "a folder where the store's journal should be" \
    "не может открыть своё сохранение $work/journal/store.sqlite: на месте файла лежит папка" "$work/journal" ru
told_in_russian "a folder where the store's journal should be" "$work/journal/store.sqlite"
mkdir -p "$work/dangling"
ln -s "$work/nowhere/store.sqlite" "$work/dangling/store.sqlite"
expect_refusal "a store that is a link to nothing" \
    "не может открыть своё сохранение $work/dangling/store.sqlite: ссылка на этом пути никуда не ведёт" "$work/dangling" ru
told_in_russian "a store that is a link to nothing" "$work/dangling/store.sqlite"

for signal in TERM INT; do
    launch
    expect_refusal "a second game on the same home" "Ten Cities is already running with its files in $work/home" \
        "$work/home"
    if [[ $signal == TERM ]]; then
        expect_refusal "a second game on the same home, in Russian" "уже запущена и хранит файлы в папке $work/home" \
            "$work/home" ru
    fi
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
