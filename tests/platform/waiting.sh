# Sourced by the tests that run a game beside them in real time. They set `work` to their folder first; a game's
# standard error goes to $work/log, which a failure shows when there is one.

# fail WHY: ends the test.
fail() {
    echo "FAILED: $1"
    if [[ -f $work/log ]]; then cat "$work/log"; fi
    exit 1
}

# eventually WHAT COMMAND...: runs COMMAND until it succeeds, for a minute at most; then fails, saying WHAT.
eventually() {
    for _ in {1..300}; do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}
