# shellcheck shell=bash
# For the tests that play the fixture in a real window, on an X server of their own. Sourced after support.sh.

readonly width=640 height=360
game=("$programs/calmvex" --assets "$assets" --data-dir "$scratch/saves")
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=none

# start_display: the server is then $server, and $DISPLAY names it. One that was started before must have been told to
# end: it is waited for, since it deletes its picture's file as it goes.
start_display() {
    if [ -n "${server:-}" ]; then wait "$server" || true; fi
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -br -noreset -screen 0 "${width}x${height}x24" -fbdir "$scratch" 3>"$scratch/display" \
        2>/dev/null &
    server=$!
    eventually "no X server" test -s "$scratch/display"
    export DISPLAY=":$(<"$scratch/display")"
}

# The colour of the screen's last pixel. The server keeps its picture in a file, four bytes a pixel.
screen_is() {
    [ "$(tail -c 4 "$scratch/Xvfb_screen0" | od -An -tx4 | tail -c 7)" = "$1" ]
}

no_window_left() {
    eventually "the last window stayed" screen_is 000000
}

first_picture() {
    eventually "no picture" screen_is ff0000
}

# launch [OPTION...]: the game then runs as $pid and writes to $scratch/log.
launch() {
    no_window_left
    "${game[@]}" "$@" 2>"$scratch/log" &
    pid=$!
    first_picture
}

# The click changes the language, which the game writes half a second later, or as it ends.
change_language() {
    xdotool mousemove $((width / 2)) $((height / 2)) click 1
    eventually "the click changed nothing" screen_is 00ff00
}

language_was_saved() {
    grep -q '"LG": *1' "$scratch/saves/prefs.json" || fail "the last change was not saved after $1: $(<"$scratch/log")"
}
