#!/bin/bash
# A data folder that the player deletes or moves away while the game runs is made again at the next save, and held
# before anything goes into it: a second copy is refused on it, and where one took it first, the game's save waits.
source "$(dirname "$0")/support.sh"
source "$(dirname "$0")/display.sh"

saves=$scratch/saves
drive=("$programs/calmvex-drive" --assets "$assets" --data-dir "$saves")
echo 'wait 0.1' >"$scratch/short.play"
start_display

is_held() {
    ! "${drive[@]}" "$scratch/short.play" >"$scratch/said" 2>&1 &&
        grep -q "^calmvex-drive: The data folder $saves is in use by another copy of the game$" "$scratch/said"
}

second_copy_is_refused() {
    is_held || fail "a second copy was not refused on the folder made again: $(<"$scratch/said")"
}

language_is_saved() {
    grep -q '"LG": *1' "$saves/prefs.json" 2>/dev/null
}

# take_folder_away HOW: while the game runs, before its next save.
for how in "rm -rf" "mv"; do
    rm -rf "$saves" "$scratch/moved"
    launch --size "${width}x$height"
    if [ "$how" = mv ]; then mv "$saves" "$scratch/moved"; else rm -rf "$saves"; fi
    change_language
    eventually "the change was not saved after $how" language_is_saved
    second_copy_is_refused
    ends_cleanly_on TERM
done

# Another copy takes the folder that was deleted before the game saves again: the game's save waits for it, and as the
# game ends, what it could not write is told and the status says so.
rm -rf "$saves"
launch --size "${width}x$height"
rm -rf "$saves"
# It holds the folder while it waits for the next line of its script.
mkfifo "$scratch/lines"
"${drive[@]}" - <"$scratch/lines" 2>"$scratch/other" &
other=$!
exec 7>"$scratch/lines"
echo 'wait 0.1' >&7
# Asked without taking it: a copy that asked by starting could take it itself.
eventually "the other copy did not take the folder" eval '[ -d "$saves" ] && ! flock -n "$saves" true'
kill -0 "$other" || fail "the other copy did not start: $(<"$scratch/other")"
change_language
eventually "the failed save was not told" grep -q "Could not write $saves/prefs.json: The data folder $saves is in use" \
    "$scratch/log"
status=0
kill -TERM "$pid"
wait "$pid" || status=$?
((status == 1)) || fail "status $status with the save unwritten: $(<"$scratch/log")"
grep -qx "calmvex: Progress could not be saved in $saves/prefs.json: The data folder $saves is in use by another copy of the game" \
    "$scratch/log" || fail "the lost save was not told: $(<"$scratch/log")"
language_is_saved && fail "the game wrote into the folder that the other copy holds"
exec 7>&-
wait "$other" || fail "the other copy failed: $(<"$scratch/other")"
