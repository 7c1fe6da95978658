#!/usr/bin/env bash
# Lines that cannot be carried out where they stand: each stops the run with its number, the reason and status 1,
# never with a signal. The rows marked "window" are played in the real window too. Usage: refused_lines.sh DRIVER
set -uo pipefail
drive=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0

# where|script (lines joined by ;)|the line that is refused|its reason
cases=(
    "both|launch;get * TimerComponent|2: get * TimerComponent|the region world does not exist yet"
    "both|launch;count *|2: count *|the region world does not exist yet"
    "both|launch;set * TimerComponent {}|2: set * TimerComponent {}|the region world does not exist yet"
    "both|launch;expect count * == 1|2: expect count * == 1|the region world does not exist yet"
    "both|launch;late|2: late|the region world does not exist yet"
    "both|launch;play 1|2: play 1|the region world does not exist yet"
    "both|launch;monkey 1|2: monkey 1|the region world does not exist yet"
    "both|launch;pace session|2: pace session|the region world does not exist yet"
    "both|count *|1: count *|the game is not running"
    "both|start;kill;get * TimerComponent|3: get * TimerComponent|the game is not running"
    "both|start;quit;systems region|3: systems region|the game is not running"
    "both|camera|1: camera|the game is not running"
    "both|run 1|1: run 1|the game is not running"
    "both|away 1|1: away 1|the game is not running"
    "both|quit|1: quit|the game is not running"
    "both|tap MainScreen|1: tap MainScreen|the game is not running"
    "both|key back|1: key back|the game is not running"
    "both|drag 1 1 2 2|1: drag 1 1 2 2|the game is not running"
    "both|wheel 1|1: wheel 1|the game is not running"
    "both|controls|1: controls|the game is not running"
    "both|start;kill;hold MainScreen 1|3: hold MainScreen 1|the game is not running"
    "headless|start;shot picture.png|2: shot picture.png|a picture needs --window"
    "window|shot picture.png|1: shot picture.png|the game is not running"
)

for row in "${cases[@]}"; do
    IFS='|' read -r where script line reason <<<"$row"
    for mode in headless window; do
        [[ $where == both || $where == "$mode" ]] || continue
        flags=()
        if [[ $mode == window ]]; then
            [[ -n ${DISPLAY:-} ]] || continue
            flags=(--window)
        fi
        "$drive" "${flags[@]}" - <<<"${script//;/$'\n'}" >/dev/null 2>"$log"
        status=$?
        last=$(tail -1 "$log")
        if [[ $status != 1 || $last != "tencities-drive: line $line: "*"$reason"* ]]; then
            echo "FAILED ($mode): \"$script\" ended with status $status: $last"
            failed=1
        fi
    done
done
[[ $failed == 0 ]] && echo passed
exit $failed
