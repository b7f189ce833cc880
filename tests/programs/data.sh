#!/bin/bash
# A broken data file is refused by the data check, the driver and the game, in a line that names the file and, where
# there is one, the line; never with a crash.
source "$(dirname "$0")/support.sh"

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
pristine=$scratch/pristine
mv "$assets" "$pristine"
# The sea needs the water's shaders, which a picture of the fixture alone would not compile.
printf -- '- {position: [0, 50, 0], Camera: {}}\n- Water: {}\n' >"$pristine/scenes/Sea.yaml"

fresh() {
    rm -rf "$assets"
    cp -r "$pristine" "$assets"
}

check() {
    "$programs/calmvex-drive" --assets "$assets" --check-data
}

# refused_everywhere PATTERN SCRIPT_LINE...: by the check, by a script that meets the fault and by the game.
refused_everywhere() {
    refuses "$1" check
    printf '%s\n' "${@:2}" | refuses "$1" "$programs/calmvex-drive" --assets "$assets" -
    refuses "^calmvex: .*$1" "$programs/calmvex" --assets "$assets" --data-dir "$scratch/saves"
}

fresh
check >/dev/null || fail "the shipped data does not pass its check"

echo 'stray' >>"$assets/shaders/water.glsl"
refused_everywhere 'shaders/water.glsl:73: .*error' 'scene Sea' "screenshot $scratch/sea.png"

fresh
printf 'regular: [fonts/Cut.otf]\nbold: [fonts/Cut.otf]\n' >"$assets/settings/typeface.yaml"
mkdir -p "$assets/fonts"
echo 'not a font' >"$assets/fonts/Cut.otf"
refused_everywhere 'settings/typeface.yaml:1: none of the regular fonts' 'wait 0.1' "screenshot $scratch/page.png"

# The decoders draw these in part and say nothing, so only the check can tell.
fresh
head -c 30000 "$pristine/pictures/menu/career.jpg" >"$assets/pictures/menu/career.jpg"
head -c 2000 "$pristine/pictures/loading.svg" >"$assets/pictures/loading.svg"
refuses 'pictures/menu/career.jpg: the picture ends before its end marker' check
refuses 'pictures/loading.svg:[0-9]+: ' check
