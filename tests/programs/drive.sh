#!/bin/bash
# The driver passes what holds and fails what does not: every playthrough's verdict rests on it.
source "$(dirname "$0")/support.sh"

# play LINE...
play() {
    printf '%s\n' "$@" | "$programs/calmvex-drive" --assets "$assets" --size 640x360 -
}

echo 'click "Go on"  # by its label' >"$scratch/first.play"
play "include $scratch/first.play" 'until control Last' 'key Q' 'expect text "All done"' \
    restart 'wait 0.1' 'expect no text "All done"' 'tap Canvas/Go' 'pad 2 Y' 'until text done within 1' \
    "screenshot $scratch/done.png"
[ -s "$scratch/done.png" ] || fail "no screenshot"
# The script's picture is its own: a full disk of the game's does not leave it empty.
play 'disk full on' 'wait 0.1' "screenshot $scratch/full.png"
[ -s "$scratch/full.png" ] || fail "an empty screenshot on a full disk"
play 'pref Cash 3' 'pref Name "A B"' 'wait 0.1' restart 'expect pref Cash 3' 'expect pref Name "A B"'
# A reader of the log that goes away, as `| head` does, costs the run nothing.
open_unread_pipe
printf '%s\n' 'scene CalmvexMainMenu' 'wait 1' 'pref Cash 4' 'wait 1' |
    "$programs/calmvex-drive" --verbose --data-dir "$scratch/kept" - 2>&9 ||
    fail "status $? with nobody to read the log"
grep -q '"Cash": *4' "$scratch/kept/prefs.json" || fail "the run's saves were lost with nobody to read the log"
"$programs/calmvex-drive" --assets "$assets" --monkey 20

# status_unread COMMAND...: its status with all its output going to a reader that has gone away. It must be the one
# that it has when its output is read: no crash, and no signal.
status_unread() {
    local read=0 unread=0
    "$@" >/dev/null 2>&1 || read=$?
    "$@" >&9 2>&9 || unread=$?
    ((read < 128 && read == unread)) || fail "status $unread with nobody reading, $read with a reader: $*"
}
printf '%s\n' 'wait 0.1' 'until text Nothing within 1' >"$scratch/failing.play"
status_unread "$programs/calmvex-drive" --assets "$assets" "$scratch/failing.play"
status_unread "$programs/calmvex-drive" --assets "$assets" --data-dir "$scratch/first.play" "$scratch/failing.play"
status_unread "$programs/calmvex-drive" --no-such-option
status_unread "$programs/calmvex-drive" --help
status_unread "$programs/calmvex" --no-such-option
status_unread "$programs/calmvex" --size 0x5
status_unread "$programs/calmvex-bench" no_such_figure
# Enough screens to fill the buffer of standard output, so that they are written while the run goes on.
for _ in $(seq 100); do echo dump; done >"$scratch/dumps.play"
status_unread "$programs/calmvex-drive" --assets "$assets" "$scratch/dumps.play"

refuses 'stdin:2: until text Nothing' play 'wait 0.1' 'until text Nothing within 1'
refuses 'text "Go on"' play 'expect no text Go'
refuses 'no visible control' play 'click Last'
refuses '"Shut" still looks unavailable after 30 s' play 'click Shut'
refuses 'is covered|no visible control' play 'click Go' 'click Go'
refuses 'Cash is 3' play 'pref Cash 3' 'expect pref Cash 4'
refuses 'still not so' play 'focus off' 'click Go' 'until text Last within 1'
refuses 'unknown command' play 'dance'
refuses 'too many words' play 'wait 1 2'
refuses 'no key is called' play 'key Left'
refuses 'cannot read' play 'include nowhere.play'

# The game's own templates have a test to themselves.
find "$assets/templates" -mindepth 1 -maxdepth 1 ! -name ui -exec rm -r {} +
printf -- '- name: Fine\n- name: Wrong\n  NoSuchComponent: {}\n' >"$assets/scenes/Wrong.yaml"
refuses 'Wrong.yaml:3: .*NoSuchComponent' "$programs/calmvex-drive" --assets "$assets" --check-data
refuses 'Wrong.yaml:3: ' play 'scene Wrong'
