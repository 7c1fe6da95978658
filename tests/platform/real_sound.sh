#!/usr/bin/env bash
# The game's own program, with a sound server whose only device records: the music reaches it, and the saved settings
# silence it after a restart. Usage: real_sound.sh GAME DRIVER
#
# It needs a sound server of its own, pulseaudio with its utilities, and sox, which are not in scripts/packages.txt:
# on a Debian desktop pulseaudio would replace the sound system that the player has. Without them it is skipped.
set -euo pipefail
game=$1 drive=$2
for tool in pulseaudio pactl parec sox; do
    command -v "$tool" >/dev/null || { echo "Skipped: $tool is not installed (apt-get install pulseaudio sox)"; exit 77; }
done
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run/pulse HOME=$work
mkdir -m 700 "$XDG_RUNTIME_DIR"
server=
trap 'kill $(jobs -p) 2>/dev/null || true; [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n --load="module-null-sink sink_name=probe" \
    --load=module-native-protocol-unix --log-target=file:"$work/server.log" &
server=$!
for _ in {1..100}; do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { echo "FAILED: the sound server did not start"; cat "$work/server.log"; exit 1; }

# loudness SETTINGS: the RMS level in dB of the loudest moment of what the game plays in a few seconds with those audio
# settings. A start that is slow under load leaves less music in the recording, and must not lower the level.
loudness() {
    printf 'start\nset AudioManagerComponent AudioManagerComponent %s\nquit\n' "$1" |
        "$drive" --home "$work/home" - 2>/dev/null
    parec -d probe.monitor --file-format=wav "$work/heard.wav" &
    local recorder=$!
    "$game" --home "$work/home" --language en 2>"$work/log" &
    local pid=$!
    sleep 6
    kill -TERM "$pid"
    wait "$pid" || { echo "FAILED: the game ends with status $?"; cat "$work/log"; exit 1; }
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
    sox "$work/heard.wav" -n stats 2>&1 | awk '/RMS Pk dB/ { print $4 }'
}

heard=$(loudness '{"isMusicMute":false,"isSoundMute":false}')
echo "music on: RMS $heard dB"
awk -v level="$heard" 'BEGIN { exit !(level != "-inf" && level > -40) }' || { echo "FAILED: no music was heard"; exit 1; }
heard=$(loudness '{"isMusicMute":true,"isSoundMute":true}')
echo "muted: RMS $heard dB"
[ "$heard" = "-inf" ] || { echo "FAILED: the muted game was heard"; exit 1; }
echo "The music plays, and the saved settings silence it."
