#!/usr/bin/env bash
# A home on a full disk, a home that is read-only, and a home that another game holds: each gets a clear message, and
# the save that was there is kept. The disks are real: a small tmpfs, and a read-only bind mount, made in a mount
# namespace of this test's own. Where no such namespace can be made the test is skipped. The full disk is played in
# the window, whose pictures of the notice go to SHOTS if it is given. Usage: hostile_home.sh DRIVER [SHOTS]
set -euo pipefail
drive=$1
shots=${2:-}

if [[ ${HOSTILE_HOME_INSIDE:-} != 1 ]]; then
    for flags in -m -rm; do
        if unshare "$flags" true 2>/dev/null; then
            HOSTILE_HOME_INSIDE=1 exec unshare "$flags" "$0" "$@"
        fi
    done
    echo "no mount namespace can be made here"
    exit 77
fi

work=$(mktemp -d)
trap 'umount -l "$work/disk" "$work/frozen" 2>/dev/null || true; rm -rf "$work"' EXIT
shots=${shots:-$work}

fail() {
    echo "FAILED: $1"
    exit 1
}

# play HOME SCRIPT: plays the lines, the log going to $work/log
play() {
    printf '%b' "$2" | "$drive" --home "$1" - 2>"$work/log"
}

saved() {
    play "$1" 'store get save\n'
}

# A full disk: the game plays on, says why it cannot save, and the save from before survives until there is room.
mkdir "$work/disk"
mount -t tmpfs -o size=4m tmpfs "$work/disk"
home=$work/disk/home
play "$home" 'start\nplay 120 0.25\nquit\n' >/dev/null || fail "the game does not play on a tmpfs"
before=$(saved "$home")
grep -q playingTime <<<"$before" || fail "the home holds no save"
dd if=/dev/zero of="$work/disk/filler" bs=64k 2>/dev/null || true
# The player is told once, however many saves fail after the first.
printf '%b' 'start\nplay 60 0.25\nexpect state SaveNoticeModal == shown\nexpect text SaveNoticeModal/titleText == Not saved\n' \
    "shot $shots/save-notice-en.png\ntap SaveNoticeModal/okButton\nplay 60 0.25\naway 0\nrun 20\n" \
    'expect state SaveNoticeModal == hidden\nquit\n' | "$drive" --window --home "$home" - >/dev/null 2>"$work/log" ||
    fail "a full disk ends the game or is not told: $(tail -1 "$work/log")"
grep -q "The save could not be stored on this device: .*disk is full" "$work/log" || fail "a full disk is not logged"
[[ $(grep -c "could not be stored" "$work/log") -gt 2 ]] || fail "the saves were not tried again"
[[ $(saved "$home") == "$before" ]] || fail "a full disk has cost the save"

# Room comes back while the notice is open: it says so, and the progress since is saved.
mkfifo "$work/disk-lines"
"$drive" --window --language ru --home "$home" "$work/disk-lines" >"$work/told" 2>"$work/log" &
game=$!
exec 3>"$work/disk-lines"
printf '%s\n' start 'play 30 0.25' 'state SaveNoticeModal' "shot $shots/save-notice-ru.png" >&3
for _ in {1..600}; do
    [[ -s $work/told ]] && break
    sleep 0.1
done
[[ $(cat "$work/told") == shown ]] || fail "a full disk is not told in the second game: $(tail -1 "$work/log")"
rm "$work/disk/filler"
printf '%s\n' 'run 11 0.25' 'expect text SaveNoticeModal/titleText == Снова сохранено' "shot $shots/saved-again-ru.png" \
    'tap SaveNoticeModal/okButton' 'run 1' 'expect state SaveNoticeModal == hidden' quit >&3
exec 3>&-
wait "$game" || fail "the notice does not say that the game saves again: $(tail -1 "$work/log")"
grep -q "The save is stored again" "$work/log" || fail "with room again, no save is stored"
grep -q "Force save complete" "$work/log" || fail "with room again, the quit does not save"
[[ $(saved "$home") != "$before" ]] || fail "with room again, the save is not replaced"

# A read-only home: the game does not start, says why, and changes nothing.
mkdir "$work/frozen"
mount --bind "$home" "$work/frozen"
mount -o remount,ro,bind "$work/frozen"
files=$(cd "$home" && find . -type f -exec md5sum {} + | sort)
play "$work/frozen" 'start\nrun 5\nquit\n' && fail "the game starts in a read-only home"
grep -q "cannot keep its files in $work/frozen: the disk is read-only" "$work/log" || fail "no clear message: $(cat "$work/log")"
[[ $(cd "$home" && find . -type f -exec md5sum {} + | sort) == "$files" ]] || fail "a read-only home was changed"

# A second game on a home in use: it is refused and says why; the first plays on and saves.
mkfifo "$work/lines"
"$drive" --home "$home" "$work/lines" >/dev/null 2>"$work/first" &
first=$!
exec 3>"$work/lines"
echo start >&3
for _ in {1..300}; do
    grep -q "Init system in controller RegionController" "$work/first" && break
    sleep 0.1
done
play "$home" 'start\nquit\n' && fail "a second game starts on the same home"
grep -q "Ten Cities is already running with its files in $home" "$work/log" || fail "no clear message: $(cat "$work/log")"
between=$(grep -c "Force save complete" "$work/first" || true)
printf 'run 5\nquit\n' >&3
exec 3>&-
wait "$first" || fail "the first game fails after the second was refused: $(tail -1 "$work/first")"
[[ $(grep -c "Force save complete" "$work/first") -gt $between ]] || fail "the first game does not save at its end"
grep -q playingTime <<<"$(saved "$home")" || fail "the home holds no save after both"
echo "passed"
