#!/bin/bash
# The club race of full-disk-race.play on a real small disk, which fills up as the race starts and is freed on the
# result page: the coins won are written once there is room, and the quit page says so when it is true. The disk is a
# tmpfs in a mount namespace of the test's own, which needs no root; where none can be made, the test is skipped.
readonly skipped=77

if [ "${2:-}" != --inside ]; then
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "SKIPPED: this machine makes no mount namespace for a small disk of the test's own"
        exit "$skipped"
    fi
    disk=$(mktemp -d)
    status=0
    unshare --user --map-root-user --mount bash "$0" "$1" --inside "$disk" || status=$?
    rmdir "$disk"  # the disk went with its namespace
    exit "$status"
fi

disk=$3
source "$(dirname "$0")/support.sh"

readonly disk_size=4m
mount -t tmpfs -o "size=$disk_size" calmvex-disk "$disk"

mkfifo "$scratch/lines"
# From the folder of the playthroughs, where the script's includes are.
(cd "$here/../playthroughs" && exec "$programs/calmvex-drive" --data-dir "$disk/saves" - \
    <"$scratch/lines" >"$scratch/log" 2>&1) &
driver=$!
exec 6>"$scratch/lines"

marks=0
# reached: the driver has carried out every line that it was given. It reads the next only once it has.
reached() {
    marks=$((marks + 1))
    echo "screenshot $scratch/mark$marks.png" >&6
    eventually "the driver did not get there" has_marked
}

has_marked() {
    [ -e "$scratch/mark$marks.png" ] && return
    kill -0 "$driver" 2>/dev/null || fail "the driver ended early: $(<"$scratch/log")"
    return 1
}

fill_disk() {
    reached
    if dd if=/dev/zero of="$disk/filler" bs=64K 2>"$scratch/dd"; then fail "the disk did not fill"; fi
    grep -q 'No space left' "$scratch/dd" || fail "the disk did not fill: $(<"$scratch/dd")"
}

free_disk() {
    reached
    rm "$disk/filler"
}

while IFS= read -r line; do
    case "$line" in
    "disk full on") fill_disk ;;
    "disk full off") free_disk ;;
    *) echo "$line" >&6 ;;
    esac
done <"$here/../playthroughs/full-disk-race.play"
exec 6>&-
wait "$driver" || fail "status $? on a real disk: $(<"$scratch/log")"
