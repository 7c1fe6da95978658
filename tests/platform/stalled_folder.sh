#!/usr/bin/env bash
# The game's own program, on a display, with one of its folders on a share that has stalled: the folder is served from
# user space through FUSE, in a mount namespace of this test's own, holding what the game had written there, and one
# kind of request never gets an answer but to its interrupt, which the kernel sends when the process is killed. (A
# request of a FUSE folder that its server has read cannot be ended otherwise, not even by SIGKILL.) For each kind
# in turn, and for the folder given as a link to a share that answers nothing at all: the start reaches the map within
# the services' time-out and 5 s more than it takes beside a folder that answers, play goes on, SIGTERM ends the game
# within 5 s with its save, and the driver plays the same home to its end, with a purchase. Where neither FUSE nor a
# namespace can be had the test is skipped.
# Usage: stalled_folder.sh GAME DRIVER FOLDER [KIND...], KIND being lookup, listing, open, read, write, fsync, nothing
# or link; all of them by default. With STALLED_SHOTS set, a picture of each window goes to that folder, taken with
# ImageMagick's import, which only that needs.
set -euo pipefail
game=$1 drive=$2 folder=$3
shift 3
kinds=("$@")
[[ ${#kinds[@]} -gt 0 ]] || kinds=(lookup listing open read write fsync nothing link)
# The seconds that a service waits for its folder, and the most that the start may take beyond them.
deadline=15 margin=5

if [[ ${STALLED_FOLDER_INSIDE:-} != 1 ]]; then
    if [[ -c /dev/fuse ]] && unshare -m true 2>/dev/null; then
        STALLED_FOLDER_INSIDE=1 exec unshare -m "$0" "$game" "$drive" "$folder" "${kinds[@]}"
    fi
    echo "no mount namespace or no FUSE device here"
    exit 77
fi

work=$(mktemp -d)
mounted=()
# A game stuck in the folder ends only by SIGKILL, or once the folder's server has gone.
finish() {
    kill -9 $(jobs -p) 2>/dev/null || true
    for mount in "${mounted[@]}"; do umount -l "$mount" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"

playing_time() {
    "$drive" --home "$1" - <<<'store get save' 2>/dev/null | grep -o '"playingTime":[0-9.]*' | cut -d: -f2
}

# Serves the files of SEED as one flat folder that can be read and written, except that requests of the opcodes
# given are never answered. Each request that changes the folder is noted in CHANGES, and each one held in HELD.
# Usage: serve SEED CHANGES HELD [OPCODE...], with the FUSE device as descriptor 3.
serve() {
    exec perl - "$@" <<'SERVER'
use strict;
use warnings;
my ($seed, $changes, $heldNotes, @stalled) = @ARGV;
my %stalled = map { $_ => 1 } @stalled;
open(my $device, "+<&=", 3) or die "no FUSE device: $!";
open(my $notes, ">>", $changes) or die "cannot note the changes: $!";
$notes->autoflush(1);
open(my $held, ">>", $heldNotes) or die "cannot note the requests held: $!";
$held->autoflush(1);
my (%node_of, %name_of, %data);
my $next = 2;
opendir(my $files, $seed) or die "cannot list $seed: $!";
for my $name (grep { -f "$seed/$_" } readdir($files)) {
    open(my $file, "<:raw", "$seed/$name") or die "cannot read $name: $!";
    local $/;
    $data{$next} = <$file> // "";
    $node_of{$name} = $next;
    $name_of{$next++} = $name;
}
my %changing = (4 => "setattr", 8 => "mknod", 9 => "mkdir", 10 => "unlink", 12 => "rename", 16 => "write",
                35 => "create", 45 => "rename");
sub attributes {
    my ($node) = @_;
    my ($size, $mode) = $node == 1 ? (4096, 040755) : (length($data{$node}), 0100644);
    return pack("Q6 L10", $node, $size, int(($size + 511) / 512), 0, 0, 0, 0, 0, 0, $mode, 1, 0, 0, 0, 4096, 0);
}
sub entry { my ($node) = @_; return pack("Q Q Q Q L L", $node, 0, 0, 0, 0, 0) . attributes($node); }
sub answer {
    my ($unique, $error, $body) = @_;
    $body //= "";
    syswrite($device, pack("L l Q", 16 + length($body), $error, $unique) . $body);
}
sub forget_name {
    my ($name) = @_;
    my $node = delete $node_of{$name} or return;
    delete $name_of{$node};
    delete $data{$node};
}
my ($enoent, $eintr, $eacces, $enosys) = (-2, -4, -13, -38);
while (sysread($device, my $request, 1 << 21)) {
    my ($length, $opcode, $unique, $node) = unpack("L L Q Q", $request);
    my $in = substr($request, 40);
    print $notes "$changing{$opcode}\n" if $changing{$opcode};
    next if $opcode == 2 || $opcode == 42;    # forget, batch forget
    if ($opcode == 36) {    # interrupt: the request that it names ends, as a share's does when its process is killed
        answer(unpack("Q", $in), $eintr);
        next;
    }
    if ($opcode != 26 && ($stalled{$opcode} || $stalled{all})) {
        print $held "$opcode\n";
        next;
    }
    if ($opcode == 26) {    # init
        my ($major, $minor) = unpack("L L", $in);
        answer($unique, 0, pack("L L L L S S L L S S L L", 7, $minor < 36 ? $minor : 36, 0, 0, 16, 12, 1 << 20, 1, 1,
                                0, 0, 0) . "\0" x 24);
    } elsif ($opcode == 1) {    # lookup
        my ($name) = unpack("Z*", $in);
        $node == 1 && $node_of{$name} ? answer($unique, 0, entry($node_of{$name})) : answer($unique, $enoent);
    } elsif ($opcode == 3) {    # getattr
        $node == 1 || exists $data{$node} ? answer($unique, 0, pack("Q L L", 0, 0, 0) . attributes($node)) : answer($unique, $enoent);
    } elsif ($opcode == 4) {    # setattr: only the size
        my ($valid, undef, undef, $size) = unpack("L L Q Q", $in);
        $data{$node} = substr($data{$node} . "\0" x $size, 0, $size) if $valid & 8 && $node != 1;
        answer($unique, 0, pack("Q L L", 0, 0, 0) . attributes($node));
    } elsif ($opcode == 14) {    # open, past the page cache so that every read and write reaches here
        answer($unique, 0, pack("Q L L", 0, 1, 0));
    } elsif ($opcode == 27) {    # opendir
        answer($unique, 0, pack("Q L L", 0, 0, 0));
    } elsif ($opcode == 35) {    # create
        my $name = unpack("Z*", substr($in, 16));
        forget_name($name);
        $data{$next} = "";
        $node_of{$name} = $next;
        $name_of{$next} = $name;
        answer($unique, 0, entry($next++) . pack("Q L L", 0, 1, 0));
    } elsif ($opcode == 15) {    # read
        my (undef, $offset, $size) = unpack("Q Q L", $in);
        my $content = $data{$node} // "";
        answer($unique, 0, $offset < length($content) ? substr($content, $offset, $size) : "");
    } elsif ($opcode == 16) {    # write
        my (undef, $offset, $size) = unpack("Q Q L", $in);
        my $content = $data{$node} // "";
        $content .= "\0" x ($offset - length($content)) if $offset > length($content);
        substr($content, $offset, $size) = substr($in, 40, $size);
        $data{$node} = $content;
        answer($unique, 0, pack("L L", $size, 0));
    } elsif ($opcode == 10) {    # unlink
        my ($name) = unpack("Z*", $in);
        exists $node_of{$name} ? (forget_name($name), answer($unique, 0)) : answer($unique, $enoent);
    } elsif ($opcode == 12 || $opcode == 45) {    # rename, rename2
        my ($from, $to) = unpack("Z* Z*", substr($in, $opcode == 12 ? 8 : 16));
        if (my $moved = delete $node_of{$from}) {
            forget_name($to);
            $node_of{$to} = $moved;
            $name_of{$moved} = $to;
            answer($unique, 0);
        } else {
            answer($unique, $enoent);
        }
    } elsif ($opcode == 28) {    # readdir
        my (undef, $offset) = unpack("Q Q", $in);
        my @entries = ([1, ".", 4], [1, "..", 4], map { [$node_of{$_}, $_, 8] } sort keys %node_of);
        my $listed = "";
        for my $index ($offset .. $#entries) {
            my ($entry, $name, $type) = @{$entries[$index]};
            my $dirent = pack("Q Q L L", $entry, $index + 1, length($name), $type) . $name;
            $dirent .= "\0" x ((8 - length($dirent) % 8) % 8);
            $listed .= $dirent;
        }
        answer($unique, 0, $listed);
    } elsif ($opcode == 17) {    # statfs
        answer($unique, 0, pack("Q5 L4 L6", 1 << 20, 1 << 19, 1 << 19, 1000, 900, 4096, 255, 4096, 0, (0) x 6));
    } elsif ($opcode == 18 || $opcode == 20 || $opcode == 25 || $opcode == 29 || $opcode == 30 || $opcode == 34) {
        answer($unique, 0);    # release, fsync, flush, releasedir, fsyncdir, access
    } elsif ($opcode == 9 || $opcode == 8) {    # mkdir, mknod
        answer($unique, $eacces);
    } else {
        answer($unique, $enosys);
    }
}
SERVER
}

# launch HOME WHAT: starts the game's program on HOME, its log going to $work/log, and waits until it shows the map;
# sets `pid`, and `took` to the seconds that took.
launch() {
    : >"$work/log"
    started=$(date +%s.%N)
    "$game" --home "$1" --language en 2>"$work/log" &
    pid=$!
    on_map() { grep -q "Init system in controller RegionController" "$work/log"; }
    eventually "$2: the game does not start beside the stalled $folder/" on_map
    took=$(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
}

# The opcodes that never get an answer, by the kind of stall.
declare -A opcodes=([lookup]="1" [listing]="28 44" [open]="14 27 35" [read]="15" [write]="16" [fsync]="20 30"
    [nothing]="all" [link]="all")

# A local game with the files that the game writes into the folder.
made=$work/made
"$drive" --home "$made" - <<<$'start\nplay 30 0.25\naway 0\nquit' >/dev/null 2>"$work/log" ||
    fail "the local game is not made"
mkdir -p "$made/$folder"
case $folder in
    transactions) printf 'gems' >"$made/transactions/0123abcd.paid" ;;
    cloud | backend | analytics) [[ -n $(ls "$made/$folder") ]] || fail "the game wrote nothing into $folder/" ;;
    *) fail "no folder $folder" ;;
esac

# How long the start takes beside a folder that answers, which a build with sanitizers makes longer.
cp -a "$made" "$work/answering"
launch "$work/answering" "answering"
baseline=$took
kill -s TERM "$pid"
wait "$pid" || fail "SIGTERM ends the game with status $?"

for kind in "${kinds[@]}"; do
    [[ -n ${opcodes[$kind]:-} ]] || fail "no kind of stall $kind"
    home=$work/$kind
    cp -a "$made" "$home"
    before=$(playing_time "$home") || fail "$kind: no local save"
    seed=$work/$kind.seed
    mv "$home/$folder" "$seed"
    share=$home/$folder
    if [[ $kind == link ]]; then
        share=$work/$kind.share
        ln -s "$share" "$home/$folder"
    fi
    mkdir -p "$share"
    : >"$work/changes"
    : >"$work/held"
    exec 3<>/dev/fuse
    if ! mount -i -t fuse -o fd=3,rootmode=40000,user_id=0,group_id=0 stalled "$share" 2>"$work/log"; then
        echo "FUSE cannot be mounted here: $(cat "$work/log")"
        exit 77
    fi
    mounted+=("$share")
    # shellcheck disable=SC2086
    serve "$seed" "$work/changes" "$work/held" ${opcodes[$kind]} &
    exec 3>&-

    launch "$home" "$kind"
    awk -v t="$took" -v b="$baseline" -v most=$((deadline + margin)) 'BEGIN { exit !(t <= b + most) }' ||
        fail "$kind: the start beside the stalled $folder/ took $took s, and $baseline s beside one that answers"
    find_window() { window=$(xdotool search --onlyvisible --name "Ten Cities"); }
    eventually "$kind: no window opens" find_window
    if [[ $folder == cloud && $kind == read ]]; then
        grep -q "The saved game did not answer within" "$work/log" || fail "the cloud's time-out is not what started the game"
    fi
    sleep 4
    if [[ -n ${STALLED_SHOTS:-} ]]; then import -window "$window" "$STALLED_SHOTS/stalled-$folder-$kind.png"; fi
    kill -s TERM "$pid"
    stopped=$(date +%s.%N)
    for _ in {1..50}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$kind: SIGTERM does not end the game within 5 s"
    ended=$(awk -v s="$stopped" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
    wait "$pid" || fail "$kind: SIGTERM ends the game with status $?"
    grep -qF "[SAVE] Force save complete" "$work/log" || fail "$kind: SIGTERM does not save"
    # Without the start's read, the cloud copy is never written.
    if [[ $folder == cloud && $kind =~ ^(lookup|open|read|nothing|link)$ && -s $work/changes ]]; then
        fail "$kind: the game wrote into the cloud folder that it could not read: $(sort -u "$work/changes")"
    fi
    # The driver plays the same home to its end, with a purchase.
    timeout 90 "$drive" --home "$home" - >/dev/null 2>"$work/log" <<'LINES' ||
start
play 20 0.25
set NoAdsPurchaseComponent PurchaseRequestEvent {}
run 0.5
tap Store/confirmButton
run 1
away 0
quit
LINES
        fail "$kind: the driver does not play beside the stalled $folder/ (status $?)"
    held=$(wc -l <"$work/held")
    [[ $held -gt 0 ]] ||
        fail "$kind: the game asked nothing of that kind of $folder/, so this tells nothing"

    umount -l "$share"
    after=$(playing_time "$home")
    awk -v b="$before" -v a="$after" 'BEGIN { exit !(a >= b + 24) }' ||
        fail "$kind: the local game was not played on: $before s of play before, $after s after"
    echo "$folder/ stalled in $kind: the map after $took s ($baseline s beside one that answers), ended $ended s after SIGTERM, $held requests held"
done
echo "passed"
