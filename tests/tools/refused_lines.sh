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
    # Every time, step and count that a line takes is read by one parser, which refuses what could never finish.
    "both|start;run 1e308|2: run 1e308|more than the 10000000 frames that a line may play"
    "headless|start;run 1 1e-300|2: run 1 1e-300|more than the 10000000 frames that a line may play"
    "headless|run 200000|1: run 200000|more than the 10000000 frames that a line may play"
    "headless|run -5|1: run -5|time cannot run backwards"
    "headless|run 1 0|1: run 1 0|a frame must last more than 0 s and at most 1/3 s"
    "headless|run 1 -0.25|1: run 1 -0.25|a frame must last more than 0 s and at most 1/3 s"
    "headless|run inf|1: run inf|SECONDS must be a number"
    "headless|run 1 nan|1: run 1 nan|STEP must be a number"
    "both|start;play 1e308|2: play 1e308|more than the 10000000 frames that a line may play"
    "headless|play 1 1e-300|1: play 1 1e-300|more than the 10000000 frames that a line may play"
    "headless|play -1|1: play -1|time cannot run backwards"
    "both|monkey -1 here|1: monkey -1 here|time cannot run backwards"
    "headless|monkey 1e308|1: monkey 1e308|more than the 10000000 frames that a line may play"
    "headless|follow 1e308|1: follow 1e308|more than the 10000000 frames that a line may play"
    "headless|follow -1|1: follow -1|time cannot run backwards"
    "headless|hold MainScreen -1|1: hold MainScreen -1|time cannot run backwards"
    "headless|hold MainScreen 1e308|1: hold MainScreen 1e308|more than the 10000000 frames that a line may play"
    "headless|away 1e308|1: away 1e308|the clock moves by at most 100 years at a time"
    "headless|away -1e308|1: away -1e308|the clock moves by at most 100 years at a time"
    "headless|clock 1e308|1: clock 1e308|the clock moves by at most 100 years at a time"
    "headless|clock -4e9|1: clock -4e9|the clock moves by at most 100 years at a time"
    "headless|pace days 1e308|1: pace days 1e308|MOST_DAYS must be a whole number from 0 to 365"
    "headless|pace days -1|1: pace days -1|MOST_DAYS must be a whole number from 0 to 365"
    "headless|pace days 2.5|1: pace days 2.5|MOST_DAYS must be a whole number from 0 to 365"
    "headless|wheel 1e308|1: wheel 1e308|STEPS must lie within 1e+06 either way"
    "headless|drag 0 0 -1e39 0|1: drag 0 0 -1e39 0|the second X must lie within 1e+06 either way"
    "headless|mutate 1e308 save|1: mutate 1e308 save|COUNT must be a whole number from 0 to 10000"
    "headless|mutate -1 save|1: mutate -1 save|COUNT must be a whole number from 0 to 10000"
    "headless|mutate 1.5 save|1: mutate 1.5 save|COUNT must be a whole number from 0 to 10000"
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
        # A line that is carried out when it should be refused may never end: that ends as a failure here.
        timeout -s KILL 120 "$drive" "${flags[@]}" - <<<"${script//;/$'\n'}" >/dev/null 2>"$log"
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
