#!/usr/bin/env bash
# The home's files on a real disk: a home emptied while the game runs is made again and still held against a second
# game, and the play after it is found at the next start; drafts that killed games left are removed at the start; a
# cloud file far larger than any save is refused and kept, and costs no memory; and one at the limit costs little.
# Usage: home_files.sh DRIVER
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
home=$work/home

# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"

playing_time() {
    grep -o '"playingTime":[0-9.]*' | cut -d: -f2
}

printed() {
    [[ $(grep -c playingTime "$work/out") -ge $1 ]]
}

# The home vanishes twice: emptied, then deleted whole.
mkfifo "$work/lines"
"$drive" --home "$home" "$work/lines" >"$work/out" 2>"$work/log" &
game=$!
exec 3>"$work/lines"
printf '%s\n' start 'play 60 0.25' 'store get save' >&3
eventually "the game does not play" printed 1
find "$home" -mindepth 1 -delete
printf '%s\n' 'play 60 0.25' 'store get save' >&3
eventually "the game stops after its home was emptied: $(tail -1 "$work/log")" printed 2
[[ -f $home/store.sqlite ]] || fail "the emptied home's store is not made again"
"$drive" --home "$home" - <<<$'start\nquit' >/dev/null 2>"$work/second" && fail "a second game starts on the remade home"
grep -q "Ten Cities is already running with its files in $home" "$work/second" ||
    fail "the second game is not refused: $(tail -1 "$work/second")"
rm -rf "$home"
printf '%s\n' 'play 60 0.25' quit >&3
exec 3>&-
wait "$game" || fail "the game fails after its home was deleted: $(tail -1 "$work/log")"
grep -q "store.sqlite has gone, so it is made again" "$work/log" || fail "the store is not said to be made again"
! grep -q "readonly database\|could not be stored" "$work/log" || fail "a save was lost: $(grep -m1 "readonly database\|could not be stored" "$work/log")"
[[ $(grep -c "has gone, so it is made again" "$work/log") == 2 ]] || fail "the store is not made again each time"
[[ -s $home/cloud/ten-cities.saved ]] || fail "the cloud does not write after the home was deleted"
before=$(head -1 "$work/out" | playing_time)
after=$("$drive" --home "$home" - <<<'store get save' 2>/dev/null | playing_time)
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a >= b + 115) }' ||
    fail "the next start finds $after s of play, not the $before s before the home went and the 120 s since"

# Drafts of games that were killed before they could rename them.
dead=$(sh -c 'echo $$')
mkdir -p "$home/cloud" "$home/backend" "$home/transactions"
for draft in cloud/ten-cities.saved backend/player.json transactions/0123abcd.paid; do
    head -c 120000 /dev/zero >"$home/$draft.$dead.tmp"
done
"$drive" --home "$home" - <<<$'start\nrun 1\nquit' >/dev/null 2>"$work/log" || fail "the game does not start beside drafts"
[[ -z $(find "$home" -name '*.tmp') ]] || fail "drafts are left: $(find "$home" -name '*.tmp')"

# A cloud file of 2 GB: the local game is played, the file stays as it was, and the start reads no more than a save.
truncate -s 2G "$home/cloud/ten-cities.saved"
stamp=$(stat -c '%s %Y' "$home/cloud/ten-cities.saved")
local_time=$("$drive" --home "$home" - <<<'store get save' 2>/dev/null | playing_time)
/usr/bin/time -f '%M' -o "$work/memory" "$drive" --home "$home" - <<<$'start\nplay 30 0.25\nquit' >/dev/null \
    2>"$work/log" || fail "the game does not start beside a huge cloud file: $(tail -1 "$work/log")"
limit=$(grep -o "Reading saved game data failed with error: .*holds more than [0-9]* bytes" "$work/log" | grep -o '[0-9]* bytes$' |
    cut -d' ' -f1) || fail "the huge cloud file is not refused"
[[ $(stat -c '%s %Y' "$home/cloud/ten-cities.saved") == "$stamp" ]] || fail "the huge cloud file was written over"
played=$("$drive" --home "$home" - <<<'store get save' 2>/dev/null | playing_time)
awk -v b="$local_time" -v a="$played" 'BEGIN { exit !(a >= b + 25) }' || fail "the local game was not played on"
[[ $(cat "$work/memory") -lt 1000000 ]] || fail "the start took $(cat "$work/memory") KB"

# A cloud file of just the largest size read, made of the smallest values that the binary form can hold: it costs
# little more than the start. At 64 MB such a file took 19 s and 2.2 GB.
[[ $limit -lt 16000000 ]] || fail "the limit of $limit bytes is far beyond any save"
perl -e '$n = int(($ARGV[0] - 28) / 4); print "\x82\x6cSaveSnapshot\xa1\x67padding\x9a", pack("N", $n), "\xa1\x61\x61\x00" x $n' \
    "$limit" >"$home/cloud/ten-cities.saved"
/usr/bin/time -f '%M' -o "$work/memory" "$drive" --home "$home" - <<<$'start\nquit' >/dev/null 2>"$work/log" ||
    fail "the game does not start beside a cloud file at the limit: $(tail -1 "$work/log")"
grep -q "Saved bytes length: $((($limit - 28) / 4 * 4 + 28))" "$work/log" || fail "the cloud file at the limit is not read"
[[ $(cat "$work/memory") -lt 1000000 ]] || fail "the start beside a cloud file at the limit took $(cat "$work/memory") KB"
echo "passed"
