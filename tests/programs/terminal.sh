#!/bin/bash
# The player's program started from a shell in a terminal that is closed, under nohup, and with nobody left to read
# what it says. Each time it ends only when asked, and keeps the saves.
source "$(dirname "$0")/support.sh"
source "$(dirname "$0")/display.sh"

start_display

# The shell's foreground job: it outlives the game to note how it ended. A trap, unlike an ignore, is not passed on.
cat >"$scratch/job" <<'EOF_JOB'
#!/bin/bash
trap : HUP TERM
bash -c 'echo $$ >"$0/pid"; exec "$@"' "$(dirname "$0")" "$@"
echo $? >"$(dirname "$0")/status"
EOF_JOB
chmod +x "$scratch/job"

# open_terminal: an interactive shell in a pseudo-terminal, which runs what `typed` gives it. The terminal's side, which
# holds the pseudo-terminal open as a terminal window does, runs as $terminal. What it shows goes to $scratch/log. The
# shell replaces whatever $SHELL runs it, so that, as in a terminal window, it leads the session and gets the hangup.
open_terminal() {
    rm -f "$scratch/keys" "$scratch/shell" "$scratch/pid" "$scratch/status"
    mkfifo "$scratch/keys"
    exec 7<>"$scratch/keys"
    script -qfec 'exec bash --norc --noprofile -i' /dev/null <"$scratch/keys" >"$scratch/log" 2>&1 &
    terminal=$!
    typed "echo \$\$ >$scratch/shell"
    eventually "no shell" test -s "$scratch/shell"
}

typed() {
    echo "$*" >&7
}

# play_in_terminal [COMMAND...]: the game as the shell's foreground job, after COMMAND; it changes the language.
play_in_terminal() {
    rm -rf "$scratch/saves"
    open_terminal
    no_window_left
    typed "cd $scratch && $scratch/job $* ${game[*]} --size ${width}x$height"
    first_picture
    change_language
}

# close_terminal: as a window manager closes a terminal window. The shell and the game are told, each by a SIGHUP.
close_terminal() {
    kill -KILL "$terminal"
    wait "$terminal" 2>/dev/null || true
    eventually "the shell stayed" has_ended "$(<"$scratch/shell")"
}

# has_ended PID: whoever adopts what the terminal leaves need not be quick to reap it.
has_ended() {
    [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

ended_cleanly() {
    eventually "the game did not end" test -s "$scratch/status"
    [ "$(<"$scratch/status")" = 0 ] || fail "status $(<"$scratch/status") after $1: $(<"$scratch/log")"
    language_was_saved "$1"
}

play_in_terminal
close_terminal
ended_cleanly "the terminal was closed"

# Under nohup the game plays on.
play_in_terminal nohup
close_terminal
xdotool key q
eventually "the game did not play on" screen_is 0000ff
[ ! -e "$scratch/status" ] || fail "the game ended under nohup: $(<"$scratch/nohup.out")"
kill -TERM "$(<"$scratch/pid")"
ended_cleanly "nohup"

open_unread_pipe

# launch_unread [OPTION...]: as `launch`, but all that the game writes goes to that pipe; the language is changed.
launch_unread() {
    rm -rf "$scratch/saves"
    no_window_left
    "${game[@]}" --size "${width}x$height" "$@" >&9 2>&9 &
    pid=$!
    first_picture
    change_language
}

launch_unread --verbose
ends_cleanly_on TERM
language_was_saved "a reader of its output went away"

# Nor can the last lines that the game writes end it otherwise than they say.
status=0
"${game[@]}" --scene Nowhere 2>&9 || status=$?
((status == 1)) || fail "status $status from a refusal that nobody reads"
launch_unread
kill "$server"
status=0
wait "$pid" || status=$?
((status == 1)) || fail "status $status when the display went away with nobody to read it"
language_was_saved "the display went away with nobody to read it"
