#!/usr/bin/env bash
# A home on a full disk, a home that is read-only, and a home that another game holds: each gets a clear message, and
# the save that was there is kept. The disks are real: a small tmpfs, and a read-only bind mount, made in a mount
# namespace of this test's own. Where no such namespace can be made the test is skipped. Usage: hostile_home.sh DRIVER
set -euo pipefail
drive=$1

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
play "$home" 'start\nplay 60 0.25\naway 0\nrun 20\nquit\n' >/dev/null || fail "a full disk ends the game: $(tail -1 "$work/log")"
grep -q "The save could not be stored on this device: .*disk is full" "$work/log" || fail "a full disk is not reported"
[[ $(saved "$home") == "$before" ]] || fail "a full disk has cost the save"
rm "$work/disk/filler"
play "$home" 'start\nrun 20\nquit\n' >/dev/null || fail "the game does not start once there is room"
grep -q "Force save complete" "$work/log" || fail "with room again, the quit does not save"
[[ $(saved "$home") != "$before" ]] || fail "with room again, the save is not replaced"

# A read-only home: the game does not start, says why, and changes nothing.
mkdir "$work/frozen"
mount --bind "$home" "$work/frozen"
mount -o remount,ro,bind "$work/frozen"
files=$(cd "$home" && find . -type f -exec md5sum {} + | sort)
play "$work/frozen" 'start\nrun 5\nquit\n' && fail "the game starts in a read-only home"
grep -q "cannot keep its files in $work/frozen: Read-only file system" "$work/log" || fail "no clear message: $(cat "$work/log")"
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
