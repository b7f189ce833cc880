#!/bin/bash
# The installed game is small, has its desktop entry, and reaches the main menu from wherever it is moved to.
source "$(dirname "$0")/support.sh"

readonly most_kibibytes=$((20 * 1024))
prefix="$scratch/a prefix"
cmake --install "$programs" --prefix "$prefix" >/dev/null

size=$(du -sk "$prefix" | cut -f1)
((size < most_kibibytes)) || fail "the installed game takes $size KiB"
entry=$prefix/share/applications/calmvex.desktop
[ -x "$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")" ] || fail "the desktop entry starts nothing: $(<"$entry")"
[ -s "$(sed -n 's/^Icon=//p' "$entry")" ] || fail "the desktop entry has no icon: $(<"$entry")"

mv "$prefix" "$scratch/moved"
ln -s "$scratch/moved/bin/calmvex" "$scratch/link"
# With the system's fonts struck from its list, only those that came with it can serve.
sed -i '\|- /|d' "$scratch/moved/share/calmvex/settings/typeface.yaml"
export XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
mkdir -p "$XDG_DATA_HOME/calmvex"
echo '{"IsFirsttime":1}' >"$XDG_DATA_HOME/calmvex/prefs.json"

env -C / "$scratch/link" --verbose --size 640x360 2>"$scratch/log" &
pid=$!
eventually "no main menu" grep -q '^Showing CalmvexMainMenu' "$scratch/log"
ends_cleanly_on TERM
! grep -E '^error' "$scratch/log" || fail "errors were logged"
grep -q QualitySetting "$XDG_DATA_HOME/calmvex/prefs.json" || fail "nothing was saved in the user's data folder"
