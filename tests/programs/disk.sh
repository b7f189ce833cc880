#!/bin/bash
# The club races of full-disk-race.play and full-disk-damaged-club.play on a real small disk, which fills up and is freed
# where they say: the coins won are written once there is room, and the quit page says so when it is true. The disk is a
# tmpfs in a mount namespace of the test's own, which needs no root; where none can be mounted, the test is skipped.
readonly skipped=77

if [ "${2:-}" != --inside ]; then
    disk=$(mktemp -d)
    # A namespace that can be made may still refuse the mount, as where the system lets no user mount a tmpfs.
    if ! unshare --user --map-root-user --mount mount -t tmpfs -o size=1m calmvex-probe "$disk" 2>/dev/null; then
        rmdir "$disk"
        echo "SKIPPED: this machine lets the test mount no small disk of its own"
        exit "$skipped"
    fi
    status=0
    unshare --user --map-root-user --mount bash "$0" "$1" --inside "$disk" || status=$?
    rmdir "$disk"  # the disk went with its namespace
    exit "$status"
fi

disk=$3
source "$(dirname "$0")/support.sh"

readonly disk_size=4m
mount -t tmpfs -o "size=$disk_size" calmvex-disk "$disk"

marks=0
# reached: the driver has carried out every line that it was given. It reads the next only once it has. Before the
# game starts, the mark is the last file that a `file` line wrote, since a screenshot would start the game.
reached() {
    mark=$written
    if [ -z "$mark" ]; then
        marks=$((marks + 1))
        mark=$scratch/mark$marks.png
        echo "screenshot $mark" >&6
    fi
    eventually "the driver did not get there" has_marked
}

has_marked() {
    [ -e "$mark" ] && return
    kill -0 "$driver" 2>/dev/null || fail "the driver ended early: $(<"$scratch/log")"
    return 1
}

fill() {
    if dd if=/dev/zero of="$disk/filler" bs=64K 2>"$scratch/dd"; then fail "the disk did not fill"; fi
    grep -q 'No space left' "$scratch/dd" || fail "the disk did not fill: $(<"$scratch/dd")"
}

fill_disk() {
    reached
    fill
}

free_disk() {
    reached
    rm "$disk/filler"
}

# play_on_real_disk SCRIPT: a playthrough whose `disk full` lines fill and free the real disk.
play_on_real_disk() {
    local saves=$disk/${1%.play} line name
    rm -f "$scratch/lines"
    mkfifo "$scratch/lines"
    # From the folder of the playthroughs, where the script's includes are.
    (cd "$here/../playthroughs" && exec "$programs/calmvex-drive" --data-dir "$saves" - \
        <"$scratch/lines" >"$scratch/log" 2>&1) &
    driver=$!
    exec 6>"$scratch/lines"
    written=""
    while IFS= read -r line; do
        case "$line" in
        "disk full on") fill_disk ;;
        "disk full off") free_disk ;;
        file\ *)
            read -r _ name _ <<<"$line"
            written=$saves/$name
            echo "$line" >&6
            ;;
        \#* | "") ;;
        *)
            written=""
            echo "$line" >&6
            ;;
        esac
    done <"$here/../playthroughs/$1"
    exec 6>&-
    wait "$driver" || fail "status $? on a real disk in $1: $(<"$scratch/log")"
}

play_on_real_disk full-disk-race.play
# A damaged club save met while the disk is full from the start.
play_on_real_disk full-disk-damaged-club.play
grep -q "Could not write $disk/full-disk-damaged-club/PP_0.damaged1.dat: No space left" "$scratch/log" ||
    fail "the damaged save's copy met no full disk: $(<"$scratch/log")"


# A save that is still unwritten as the game ends is told, a line each, and the status says so. With room by then, it
# is written and the status is 0. The disk is full from the start, and the game's first saves fail.
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none XDG_RUNTIME_DIR=$scratch
saves=$disk/game
lost="Progress could not be saved in $saves/prefs.json: No space left on device"

plays_on_a_full_disk() {
    fill
    "$programs/calmvex" --data-dir "$saves" 2>"$scratch/log" &
    pid=$!
    eventually "the first save did not fail" grep -q "Could not write $saves/prefs.json" "$scratch/log"
}

ends_with_the_saves_lost() {
    local status=0
    wait "$pid" || status=$?
    ((status == 1)) || fail "status $status after $1 with the saves unwritten: $(<"$scratch/log")"
    grep -qx "$2: $lost" "$scratch/log" || fail "the lost save was not told after $1: $(<"$scratch/log")"
    [ "$(grep -c "Could not write $saves/prefs.json" "$scratch/log")" = 1 ] ||
        fail "the warning was repeated after $1: $(<"$scratch/log")"
    rm "$disk/filler"
}

plays_on_a_full_disk
kill -TERM "$pid"
ends_with_the_saves_lost SIGTERM calmvex

plays_on_a_full_disk
rm "$disk/filler"
ends_cleanly_on TERM
grep -q InstallationId "$saves/prefs.json" || fail "the save was not made once there was room: $(<"$scratch/log")"

# Through the menus, in the driver, which is the game with a script in the player's seat.
cat >"$scratch/quit.play" <<'EOF'
network off
until control "Accept"
click "Accept"
until control "Claim"
click "Claim"
until text "Saving failed: progress may be lost" within 2
key Escape
until text "Leaving?"
expect text "Your latest progress could not be saved."
click "Quit"
until quit within 1
EOF
rm -rf "$saves"
fill
"$programs/calmvex-drive" --data-dir "$saves" "$scratch/quit.play" >"$scratch/log" 2>&1 &
pid=$!
ends_with_the_saves_lost "a quit through the menus" calmvex-drive

# A display that goes away ends the game at once: its one line is followed by those of the saves that were lost.
source "$here/display.sh"
game=("$programs/calmvex" --assets "$assets" --data-dir "$disk/display")
lost="Progress could not be saved in $disk/display/prefs.json: No space left on device"
start_display
fill
launch --size "${width}x$height"
change_language
eventually "the save did not fail" grep -q "Could not write $disk/display/prefs.json" "$scratch/log"
kill "$server"
status=0
wait "$pid" || status=$?
((status == 1)) || fail "status $status when the display went away: $(<"$scratch/log")"
said=$(grep '^calmvex: ' "$scratch/log")  # the graphics library may have its say too
[ "$said" = "$(printf 'calmvex: The connection to the display %s was lost\ncalmvex: %s' "$DISPLAY" "$lost")" ] ||
    fail "expected the display's line and then the lost save's: $said"
