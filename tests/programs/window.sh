#!/bin/bash
# The player's program in a real window, with real mouse and key events, and on machines that lack what it needs.
source "$(dirname "$0")/support.sh"
source "$(dirname "$0")/display.sh"

"$programs/calmvex" --version | grep -qE '^Calmvex [0-9.]+$' || fail "no version"
refuses 'pixels from 1 to 8192' "$programs/calmvex" --size 0x5
refuses '^calmvex: No display' "${game[@]}"
[ "$(wc -l <"$scratch/said")" = 1 ] || fail "more than one line: $(<"$scratch/said")"
refuses '^calmvex: OpenGL ES 3.0 is not available' env SDL_VIDEODRIVER=dummy "${game[@]}"

start_display
refuses '^calmvex: .*Nowhere' "${game[@]}" --scene Nowhere

launch --size "${width}x$height"
change_language
xdotool key q
eventually "the key changed nothing" screen_is 0000ff
ends_cleanly_on TERM
[ "$(grep -ci sound "$scratch/log")" = 1 ] || fail "the missing sound device was not named once: $(<"$scratch/log")"

launch --size 320x240 --fullscreen
ends_cleanly_on INT

# Each end below comes within the half second before the change is written: a closed terminal, then a display that
# goes away.
relaunch_and_change_language() {
    rm -rf "$scratch/saves"
    launch --size "${width}x$height"
    change_language
}

relaunch_and_change_language
ends_cleanly_on HUP
language_was_saved SIGHUP

# said_the_display_was_lost WHEN: the game, or the debugger that runs it, ran as $pid.
said_the_display_was_lost() {
    local status=0 said
    wait "$pid" || status=$?
    [ -e "$scratch/log" ] || fail "the game did not run when the display went away $1: $(<"$scratch/debugger")"
    ((status == 1)) || fail "status $status when the display went away $1: $(<"$scratch/log")"
    said=$(grep -vi sound "$scratch/log")
    grep -qx 'calmvex: The connection to the display :[0-9]* was lost' <<<"$said" && [ "$(wc -l <<<"$said")" = 1 ] ||
        fail "expected one line on the display $1: $said"
}

relaunch_and_change_language
kill "$server"
said_the_display_was_lost "during play"
language_was_saved "the display went away"

# debug_at FUNCTION COMMAND: the debugger holds the game at its first call of FUNCTION, runs the debugger's COMMAND
# there, and lets it go on. The game then runs as the debugger's child, and what it says goes to $scratch/log.
debug_at() {
    rm -f "$scratch/log"
    gdb -batch -return-child-result -ex 'set breakpoint pending on' -ex 'handle SIGTERM nostop noprint pass' \
        -ex "break $1" -ex "run ${game[*]:1} --size ${width}x$height 2>$scratch/log" -ex 'bt 1' -ex "$2" \
        -ex continue "${game[0]}" >"$scratch/debugger" 2>&1 &
    pid=$!
}

# stopped_at FUNCTION: waits for the debugger to stop the game in FUNCTION. Where it may not trace, its other commands
# run all the same and it ends; where the game never gets there, it plays on, and would be waited for until the end.
stopped_at() {
    eventually "the debugger did not stop the game in $1" has_stopped_in "$1"
}

has_stopped_in() {
    grep -q "^#0 .*$1" "$scratch/debugger" && return
    kill -0 "$pid" 2>/dev/null || fail "the debugger did not stop the game in $1: $(<"$scratch/debugger")"
    return 1
}

# display_goes_at FUNCTION: the display goes away while the game is held at FUNCTION.
display_goes_at() {
    start_display
    debug_at "$1" "shell kill $server"
}

# As the window opens, before there is a world.
for function in SDL_CreateWindow SDL_GL_CreateContext; do
    display_goes_at "$function"
    stopped_at "$function"
    said_the_display_was_lost "in $function"
done

# As the window is torn down, once the world has ended.
display_goes_at SDL_GL_DeleteContext
first_picture
kill -TERM "$(pgrep -P "$pid")"
stopped_at SDL_GL_DeleteContext
said_the_display_was_lost "after the world"

# A second SIGTERM that comes while the game is quitting changes nothing: it still ends as the first asked.
start_display
debug_at engine::Device::announceQuit 'python import os, signal; os.kill(gdb.selected_inferior().pid, signal.SIGTERM)'
first_picture
kill -TERM "$(pgrep -P "$pid")"
stopped_at announceQuit
wait "$pid" || fail "status $? after a second SIGTERM while quitting: $(<"$scratch/log") $(<"$scratch/debugger")"
