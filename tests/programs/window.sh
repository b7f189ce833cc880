#!/bin/bash
# The player's program in a real window, with real mouse and key events, and on machines that lack what it needs.
source "$(dirname "$0")/support.sh"

readonly width=640 height=360
game=("$programs/calmvex" --assets "$assets" --data-dir "$scratch/saves")
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=none

# The colour of the screen's last pixel. The server keeps its picture in a file, four bytes a pixel.
screen_is() {
    [ "$(tail -c 4 "$scratch/Xvfb_screen0" | od -An -tx4 | tail -c 7)" = "$1" ]
}

launch() {
    eventually "the last window stayed" screen_is 000000
    "${game[@]}" "$@" 2>"$scratch/log" &
    pid=$!
    eventually "no picture" screen_is ff0000
}

"$programs/calmvex" --version | grep -qE '^Calmvex [0-9.]+$' || fail "no version"
refuses 'pixels from 1 to 8192' "$programs/calmvex" --size 0x5
refuses '^calmvex: No display' "${game[@]}"
[ "$(wc -l <"$scratch/said")" = 1 ] || fail "more than one line: $(<"$scratch/said")"
refuses '^calmvex: OpenGL ES 3.0 is not available' env SDL_VIDEODRIVER=dummy "${game[@]}"

Xvfb -displayfd 3 -br -noreset -screen 0 "${width}x${height}x24" -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
server=$!
eventually "no X server" test -s "$scratch/display"
export DISPLAY=":$(<"$scratch/display")"
refuses '^calmvex: .*Nowhere' "${game[@]}" --scene Nowhere

launch --size "${width}x$height"
xdotool mousemove $((width / 2)) $((height / 2)) click 1
eventually "the click changed nothing" screen_is 00ff00
xdotool key q
eventually "the key changed nothing" screen_is 0000ff
ends_cleanly_on TERM
[ "$(grep -ci sound "$scratch/log")" = 1 ] || fail "the missing sound device was not named once: $(<"$scratch/log")"

launch --size 320x240 --fullscreen
ends_cleanly_on INT

# The click changes the language, which the game writes half a second later, or as it ends. Each end below comes
# within that half second: a closed terminal, then a display that goes away.
change_language() {
    rm -rf "$scratch/saves"
    launch --size "${width}x$height"
    xdotool mousemove $((width / 2)) $((height / 2)) click 1
    eventually "the click changed nothing" screen_is 00ff00
}
language_was_saved() {
    grep -q '"LG": *1' "$scratch/saves/prefs.json" || fail "the last change was not saved after $1: $(<"$scratch/log")"
}

change_language
ends_cleanly_on HUP
language_was_saved SIGHUP

change_language
kill "$server"
status=0
wait "$pid" || status=$?
((status == 1)) || fail "status $status when the display went away: $(<"$scratch/log")"
said=$(grep -vi sound "$scratch/log")
grep -qx 'calmvex: The connection to the display :[0-9]* was lost' <<<"$said" && [ "$(wc -l <<<"$said")" = 1 ] ||
    fail "expected one line on the display: $said"
language_was_saved "the display went away"
