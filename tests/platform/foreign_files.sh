#!/usr/bin/env bash
# A home that holds files that are not the game's: some named as the game's drafts are, in folders of their own, in the
# game's folders and beside the store, a link to a folder outside the home that holds such files, a link in place
# of a game folder, and files of the player's linked in the place of the game's journals. After starts, kills and quits each is there as it was, and nothing was added outside the home.
# Drafts that killed games left under the game's own names in its own folders are still removed.
# Usage: foreign_files.sh DRIVER
set -euo pipefail
export LC_ALL=C
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home
outside=$work/outside

# shellcheck source=waiting.sh
source "$(dirname "$0")/waiting.sh"

# An id that no running process has.
dead=$(sh -c 'echo $$')
foreign=(
    "$home/Documents/thesis.4000000.tmp"
    "$home/Documents/save.123.tmp"
    "$home/Documents/deep/er/x.4000000.tmp"
    "$home/x.4000000.tmp"
    "$home/save.123.tmp"
    "$home/store.sqlite.$dead.tmp"
    "$home/cloud/x.4000000.tmp"
    "$home/cloud/save.123.tmp"
    "$home/cloud/notes/ten-cities.saved.$dead.tmp"
    "$home/cloud/my.notes.saved.$dead.tmp"
    "$home/cloud/ten-cities.saved.0.tmp"
    "$home/backend/x.4000000.tmp"
    "$home/backend/player.jsonl.$dead.tmp"
    "$home/transactions/save.123.tmp"
    "$home/transactions/0123abcd.paid.$dead.tmp.tmp"
    "$home/analytics/statistics.jsonl.$dead.tmp"
    "$outside/x.4000000.tmp"
    "$outside/ten-cities.saved.$dead.tmp"
    "$outside/0123abcd.paid.$dead.tmp"
    "$outside/player.json.$dead.tmp"
    "$outside/inner/save.123.tmp"
    "$outside/diary.txt"
    "$outside/notes.txt"
)
for file in "${foreign[@]}"; do
    mkdir -p "$(dirname "$file")"
    head -c 4000 /dev/urandom >"$file"
done
# The game's folders, except one that is a link to a folder outside, and a link among them to that folder too.
ln -s "$outside" "$home/transactions/elsewhere"
ln -s "$outside" "$home/Documents/elsewhere"
ln -s "$outside" "$home/elsewhere"
# Files of the player's in the place of the game's journals: a link, and another name of the same file.
ln -s "$outside/diary.txt" "$home/analytics/telemetry.jsonl"
ln "$outside/notes.txt" "$home/analytics/crash-metadata.jsonl"
# A link named as a draft of the game's own, to a file of the player's.
ln -s "$outside/x.4000000.tmp" "$home/device-id.$dead.tmp"
# Drafts of the game's that a killed game left, which must go.
own=("$home/cloud/ten-cities.saved.$dead.tmp" "$home/backend/player.json.$dead.tmp"
    "$home/transactions/0123abcd.paid.$dead.tmp")
for file in "${own[@]}"; do head -c 100 /dev/zero >"$file"; done
(cd "$work" && find home outside -type f -exec sha256sum {} + | sort) >"$work/before"
(cd "$work" && find home outside -type l -printf '%p -> %l\n' | sort) >"$work/links-before"

# Starts, a kill in the middle of play, a quit, and a start in a home where cloud/ is a link to the folder outside.
for script in $'start\nplay 30 0.25\nquit' $'start\nplay 20 0.25\nkill' $'start\nrun 1\nquit'; do
    "$drive" --home "$home" - <<<"$script" >/dev/null 2>"$work/log" || fail "the game does not play beside foreign files"
done
for file in "${own[@]}"; do
    [[ ! -e $file ]] || fail "the draft $file that a killed game left is not removed"
done
mv "$home/cloud" "$work/cloud-aside"
ln -s "$outside" "$home/cloud"
"$drive" --home "$home" - <<<$'start\nplay 20 0.25\nquit' >/dev/null 2>"$work/log" ||
    fail "the game does not play with cloud/ as a link"
rm "$home/cloud"
mv "$work/cloud-aside" "$home/cloud"

(cd "$work" && find home outside -type f -exec sha256sum {} + | sort) >"$work/after"
(cd "$work" && find home outside -type l -printf '%p -> %l\n' | sort) >"$work/links-after"
missing=$(comm -23 "$work/before" "$work/after" | grep -v -F -f <(printf 'home/%s\n' "${own[@]#"$home/"}") || true)
[[ -z $missing ]] || fail "files that are not the game's were removed or changed: $missing"
diff "$work/links-before" "$work/links-after" >/dev/null || fail "links changed: $(diff "$work/links-before" "$work/links-after")"
added=$(comm -13 <(cut -c67- "$work/before" | sort) <(cut -c67- "$work/after" | sort) | grep -v '^home/' || true)
# The cloud copy that the link's start wrote is the game's own file, by its own name.
added=$(grep -v '^outside/ten-cities.saved$' <<<"$added" || true)
[[ -z $added ]] || fail "files were added outside the home: $added"
echo "passed"
