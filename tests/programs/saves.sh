#!/bin/bash
# One game or driver at a time on a data folder, and none on a folder that cannot keep the saves or on saves that
# cannot be read.
source "$(dirname "$0")/support.sh"

saves=$scratch/saves
game=("$programs/calmvex" --assets "$assets")
drive=("$programs/calmvex-drive" --assets "$assets")
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none XDG_RUNTIME_DIR=$scratch
echo 'wait 0.1' >"$scratch/short.play"

# refuses_in_one_line PATTERN COMMAND...: a start that is not refused would play on, or wait on a pipe for ever, and
# is cut short.
refuses_in_one_line() {
    refuses "$1" timeout -s KILL 10 "${@:2}"
    [ "$(wc -l <"$scratch/said")" = 1 ] || fail "more than one line: $(<"$scratch/said")"
}

"${game[@]}" --data-dir "$saves" --verbose 2>"$scratch/log" &
pid=$!
eventually "the game did not start" grep -q '^Showing' "$scratch/log"
rm -f "$saves"/*  # a tidy-up of the folder while the game plays
refuses_in_one_line "^calmvex-drive: The data folder $saves is in use by another copy of the game$" \
    "${drive[@]}" --data-dir "$saves" "$scratch/short.play"
refuses_in_one_line "^calmvex: The data folder $saves is in use" "${game[@]}" --data-dir "$saves"
kill -KILL "$pid"
wait "$pid" || true
"${drive[@]}" --data-dir "$saves" "$scratch/short.play" || fail "a killed game kept the folder"

touch "$scratch/file"
refuses_in_one_line "^calmvex-drive: The data folder $scratch/file cannot be made: Not a directory$" \
    "${drive[@]}" --data-dir "$scratch/file" "$scratch/short.play"
refuses_in_one_line "^calmvex: The data folder $scratch/file/calmvex cannot be made" \
    env XDG_DATA_HOME="$scratch/file" "${game[@]}"
# A relative folder is named whole, and a link that leads nowhere is told as such.
(cd "$scratch" && refuses_in_one_line "^calmvex: The data folder $scratch/file/calmvex cannot be made: Not a dir" \
    "${game[@]}" --data-dir file/calmvex)
ln -s gone "$scratch/link"
nowhere="$scratch/link is a link to $scratch/gone, which leads nowhere"
refuses_in_one_line "^calmvex-drive: The data folder $scratch/link cannot be made: $nowhere$" \
    "${drive[@]}" --data-dir "$scratch/link" "$scratch/short.play"

# Not the player's own saves, nor a folder of the driver's own.
own=(env HOME="$scratch/home" XDG_DATA_HOME=)
refuses_in_one_line "^calmvex: --data-dir needs a folder, and was given an empty name$" \
    "${own[@]}" "${game[@]}" --data-dir ""
refuses_in_one_line "^calmvex-drive: --data-dir needs a folder" \
    "${own[@]}" "${drive[@]}" --data-dir "" "$scratch/short.play"
[ ! -e "$scratch/home" ] || fail "an empty --data-dir went to the player's own saves"

# Root may write anywhere, so it tries the rest as somebody else, who has no home of their own.
ordinary=()
if [ "$(id -u)" = 0 ]; then
    ordinary=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    chmod 755 "$scratch"
    mkdir "$scratch/elsewhere"
    env -u HOME -u XDG_DATA_HOME -C "$scratch/elsewhere" "${ordinary[@]}" "${game[@]}" 2>"$scratch/said" &&
        fail "no home, and yet it started"
    grep -q "^calmvex: The data folder $(getent passwd nobody | cut -d: -f6)/.local/share/calmvex " "$scratch/said" ||
        fail "without HOME, the saves were not meant for the user's home: $(<"$scratch/said")"
    [ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the saves went into the current folder"
fi
chmod a-w "$saves"
refuses_in_one_line "^calmvex: The data folder $saves cannot be written: Permission denied$" \
    "${ordinary[@]}" "${game[@]}" --data-dir "$saves"
chmod u+w "$saves"

# A save of the player's that a run under another account left unreadable, or a pipe in its place, is neither damage
# nor nothing saved: it stays as it is, and the game does not start over it.
theirs=$scratch/theirs
mkdir "$theirs"
echo '{"Cash":1234}' >"$theirs/prefs.json"
if [ "$(id -u)" = 0 ]; then
    chown nobody "$theirs"
    chmod 600 "$theirs/prefs.json"
else
    chmod 000 "$theirs/prefs.json"
fi
refuses_in_one_line "^calmvex: The save $theirs/prefs.json cannot be read: Permission denied$" \
    "${ordinary[@]}" "${game[@]}" --data-dir "$theirs"
[ "$(ls -A "$theirs")" = prefs.json ] || fail "the save was set aside: $(ls -A "$theirs")"
chmod 600 "$theirs/prefs.json"
[ "$(<"$theirs/prefs.json")" = '{"Cash":1234}' ] || fail "the save was written over: $(<"$theirs/prefs.json")"
rm "$theirs/prefs.json"
mkfifo "$theirs/prefs.json"
refuses_in_one_line "^calmvex: The save $theirs/prefs.json is not a regular file$" "${game[@]}" --data-dir "$theirs"
[ -p "$theirs/prefs.json" ] || fail "the pipe was replaced: $(ls -lA "$theirs")"

# A huge file among the saves is looked at as the game starts, not read: the start takes neither its time nor its size,
# and refuses it, since the game could not read it either.
big=$scratch/big
mkdir "$big"
truncate -s 16G "$big/huge.dat"
(ulimit -v 4000000 && refuses_in_one_line "^calmvex-drive: The save $big/huge.dat is larger than 64 MB$" \
    "${drive[@]}" --data-dir "$big" "$scratch/short.play")
