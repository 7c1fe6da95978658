#!/usr/bin/env bash
# A limit on the size of a file (ulimit -f) below the size of a late game's save: a write beyond it fails as one to a
# full disk does, the player is told so, and the game plays on and ends as it should, in the driver and in the real
# program. Usage: file_size_limit.sh GAME DRIVER
set -euo pipefail
game=$1 drive=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"

home=$work/home
printf 'start\nlate\nquit\n' | "$drive" --home "$home" - >/dev/null 2>"$work/log" || fail "no late game"
before=$(echo "store get save" | "$drive" --home "$home" - 2>/dev/null)
[[ ${#before} -gt 122880 ]] || fail "the save is too small to meet the limit: ${#before} bytes"

status=0
(
    ulimit -f 120
    printf '%s\n' start 'play 30 0.25' 'expect state SaveNoticeModal == shown' 'text SaveNoticeModal/messageText' \
        'tap SaveNoticeModal/okButton' 'play 30 0.25' quit | "$drive" --home "$home" - >"$work/told" 2>"$work/log"
) || status=$?
[[ $status == 0 ]] || fail "the driver ends with status $status under the limit"
grep -q "device is full" "$work/told" || fail "the player is not told as of a full disk: $(cat "$work/told")"
grep -q "The save could not be stored on this device" "$work/log" || fail "the failed save is not logged"
[[ $(echo "store get save" | "$drive" --home "$home" - 2>/dev/null) == "$before" ]] || fail "the limit has cost the save"

: >"$work/log"
(
    ulimit -f 120
    exec "$game" --home "$home" --language en 2>"$work/log"
) &
pid=$!
eventually "the game does not start under the limit" grep -q "Init system in controller RegionController" "$work/log"
eventually "the game does not try to save" grep -q "The save could not be stored on this device" "$work/log"
kill -s TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "the real program ends with status $status under the limit"
echo "passed"
