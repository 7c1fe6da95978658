#!/usr/bin/env bash
# The game's own program, on a display, with a cloud folder that has stalled as a network share does: the saved game
# is there, but no read of it ever answers. The game starts on its local save once the cloud's time-out has passed,
# shows the map, plays on, writes nothing into that folder, and ends on SIGTERM with its save. The folder is served
# from user space through FUSE, in a mount namespace of this test's own; where neither can be had the test is skipped.
# A picture of the window goes to SHOTS if it is given, taken with ImageMagick's import, which only that needs.
# Usage: stalled_cloud.sh GAME DRIVER [SHOTS]
set -euo pipefail
game=$1 drive=$2 shots=${3:-}

if [[ ${STALLED_CLOUD_INSIDE:-} != 1 ]]; then
    if [[ -c /dev/fuse ]] && unshare -m true 2>/dev/null; then
        STALLED_CLOUD_INSIDE=1 exec unshare -m "$0" "$@"
    fi
    echo "no mount namespace or no FUSE device here"
    exit 77
fi

work=$(mktemp -d)
home=$work/home
# A game stuck in a read of the folder ends only by SIGKILL, or once the folder's server has gone.
trap 'kill -9 $(jobs -p) 2>/dev/null || true; umount -l "$home/cloud" 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"

playing_time() {
    "$drive" --home "$home" - <<<'store get save' 2>/dev/null | grep -o '"playingTime":[0-9.]*' | cut -d: -f2
}

"$drive" --home "$home" - <<<$'start\nplay 30 0.25\nquit' >/dev/null 2>"$work/log" || fail "the local game is not made"
before=$(playing_time)

# Serves a folder that holds one file, whose every read waits until it is interrupted. Each request that would change
# the folder is noted in $work/changes.
serve() {
    exec perl - ten-cities.saved "$work/changes" <<'SERVER'
use strict;
use warnings;
my ($name, $changes) = @ARGV;
open(my $device, "+<&=", 3) or die "no FUSE device: $!";
open(my $notes, ">>", $changes) or die "cannot note the changes: $!";
$notes->autoflush(1);
my %changing = (4 => "setattr", 8 => "mknod", 9 => "mkdir", 10 => "unlink", 12 => "rename", 16 => "write",
                35 => "create", 45 => "rename");
sub attributes {
    my ($node, $mode) = @_;
    return pack("Q6 L10", $node, 4096, 8, 0, 0, 0, 0, 0, 0, $mode, 1, 0, 0, 0, 4096, 0);
}
sub answer {
    my ($unique, $error, $body) = @_;
    $body //= "";
    syswrite($device, pack("L l Q", 16 + length($body), $error, $unique) . $body);
}
my ($enoent, $eintr, $enosys) = (-2, -4, -38);
while (sysread($device, my $request, 1 << 21)) {
    my ($length, $opcode, $unique, $node) = unpack("L L Q Q", $request);
    my $in = substr($request, 40);
    print $notes "$changing{$opcode}\n" if $changing{$opcode};
    if ($opcode == 26) {    # init
        my ($major, $minor) = unpack("L L", $in);
        answer($unique, 0, pack("L L L L S S L L S S L L", 7, $minor < 36 ? $minor : 36, 0, 0, 16, 12, 4096, 1, 1, 0,
                                0, 0) . "\0" x 24);
    } elsif ($opcode == 1) {    # lookup
        my ($looked) = unpack("Z*", $in);
        if ($node == 1 && $looked eq $name) {
            answer($unique, 0, pack("Q Q Q Q L L", 2, 0, 0, 0, 0, 0) . attributes(2, 0100644));
        } else {
            answer($unique, $enoent);
        }
    } elsif ($opcode == 3) {    # getattr
        answer($unique, 0, pack("Q L L", 0, 0, 0) . ($node == 1 ? attributes(1, 040755) : attributes(2, 0100644)));
    } elsif ($opcode == 14 || $opcode == 27) {    # open, opendir
        answer($unique, 0, pack("Q L L", 0, 0, 0));
    } elsif ($opcode == 36) {    # interrupt: the read that it names ends, so that its process can
        answer(unpack("Q", $in), $eintr);
    } elsif ($opcode == 15 || $opcode == 2 || $opcode == 42) {    # read, which never answers; forget
    } elsif ($opcode == 18 || $opcode == 25 || $opcode == 29 || $opcode == 34) {    # release, flush, access
        answer($unique, 0);
    } else {
        answer($unique, $enosys);
    }
}
SERVER
}

mkdir -p "$home/cloud"
: >"$work/changes"
exec 3<>/dev/fuse
if ! mount -i -t fuse -o fd=3,rootmode=40000,user_id=0,group_id=0 stalled "$home/cloud" 2>"$work/log"; then
    echo "FUSE cannot be mounted here: $(cat "$work/log")"
    exit 77
fi
serve &
exec 3>&-
timeout 1 cat "$home/cloud/ten-cities.saved" >/dev/null 2>&1 && fail "the stalled folder answers a read"

: >"$work/log"
"$game" --home "$home" --language en 2>"$work/log" &
pid=$!
eventually "the game does not start beside the stalled cloud" grep -q "Init system in controller RegionController" \
    "$work/log"
grep -q "The saved game did not answer within" "$work/log" || fail "the cloud's time-out is not what started the game"
find_window() {
    window=$(xdotool search --onlyvisible --name "Ten Cities")
}
eventually "no window opens" find_window
sleep 3
if [[ -n $shots ]]; then
    import -window "$window" "$shots/stalled-cloud.png"
fi
kill -s TERM "$pid"
for _ in {1..100}; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "SIGTERM does not end the game within 10 s"
wait "$pid" || fail "SIGTERM ends the game with status $?"
grep -qF "[SAVE] Force save complete" "$work/log" || fail "SIGTERM does not save"
! grep -F "[SKIN]" "$work/log" || fail "a skin has a fault"
[[ ! -s $work/changes ]] || fail "the game wrote into the cloud folder that it could not read: $(sort -u "$work/changes")"

umount -l "$home/cloud"
after=$(playing_time)
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a >= b + 3) }' ||
    fail "the local game was not played on: $before s of play before, $after s after"
echo "passed"
