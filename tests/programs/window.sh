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
# The second comes while the game is quitting.
ends_cleanly_on TERM TERM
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

relaunch_and_change_language
kill "$server"
status=0
wait "$pid" || status=$?
((status == 1)) || fail "status $status when the display went away: $(<"$scratch/log")"
said=$(grep -vi sound "$scratch/log")
grep -qx 'calmvex: The connection to the display :[0-9]* was lost' <<<"$said" && [ "$(wc -l <<<"$said")" = 1 ] ||
    fail "expected one line on the display: $said"
language_was_saved "the display went away"
