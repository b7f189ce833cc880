# shellcheck shell=bash
# For the tests that start the built programs. Their first argument is the build folder.
set -euo pipefail

programs=$1
here=$(dirname "${BASH_SOURCE[0]}")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# The game's data, with the fixture as its only scene.
assets=$scratch/data
cp -r "$here/../../data" "$assets"
rm -rf "$assets/scenes"
cp -r "$here/fixture" "$assets/scenes"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses PATTERN COMMAND...: the command fails without a crash, and says why.
refuses() {
    local status=0
    "${@:2}" >"$scratch/said" 2>&1 || status=$?
    ((status > 0 && status < 128)) || fail "status $status from ${*:2}: $(<"$scratch/said")"
    grep -qE -- "$1" "$scratch/said" || fail "expected '$1' in: $(<"$scratch/said")"
}

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 600); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1: $(cat "$scratch/log" 2>/dev/null)"
}

# open_unread_pipe: fd 9 is then open for writing on a pipe that nobody reads, as a reader that has gone away leaves it.
open_unread_pipe() {
    mkfifo "$scratch/unread"
    exec 8<>"$scratch/unread" 9>"$scratch/unread" 8<&-
}

# ends_cleanly_on SIGNAL...: each in turn, to the game that runs as $pid and writes to $scratch/log.
ends_cleanly_on() {
    local signal
    for signal in "$@"; do kill "-$signal" "$pid"; done
    wait "$pid" || fail "status $? after $*: $(<"$scratch/log")"
}
