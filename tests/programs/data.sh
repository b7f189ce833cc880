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

# water_includes FILE: a fresh copy whose water shader includes FILE at its line 4.
water_includes() {
    fresh
    sed -i "4i #include \"$1\"" "$assets/shaders/water.glsl"
}

water_includes water.glsl
refused_everywhere 'shaders/water.glsl:4: "water.glsl" includes itself' 'scene Sea' "screenshot $scratch/sea.png"
# Neither file of the loop is a program then, since each is included.
water_includes ripple.glsl
printf '// The ripples.\n#include "water.glsl"\n' >"$assets/shaders/ripple.glsl"
refused_everywhere 'shaders/ripple.glsl:2: "water.glsl" includes itself through ripple.glsl' \
    'scene Sea' "screenshot $scratch/sea.png"
water_includes .
refused_everywhere 'shaders/water.glsl:4: .*/shaders/\. is not a regular file' 'scene Sea' "screenshot $scratch/sea.png"

fresh
printf 'regular: [fonts/Missing.otf]\nbold: [fonts/Missing.otf]\n' >"$assets/settings/typeface.yaml"
refused_everywhere 'settings/typeface.yaml:1: none of the regular fonts' 'wait 0.1' "screenshot $scratch/page.png"

# A broken copy of the first font on the list must not give way to the next one.
fresh
mkdir -p "$assets/fonts"
echo 'not a font' >"$assets/fonts/LeagueSpartan-Medium.otf"
refused_everywhere 'settings/typeface.yaml:3: .*fonts/LeagueSpartan-Medium.otf cannot be used as a font' 'wait 0.1' \
    "screenshot $scratch/page.png"

fresh
echo 'not a picture' >"$assets/pictures/menu/career.jpg"
printf -- '- {name: Art, Image: {picture: menu/career}}\n' >>"$assets/scenes/Boot.yaml"
refused_everywhere "scenes/Boot.yaml:$(wc -l <"$assets/scenes/Boot.yaml"): .*pictures/menu/career.jpg cannot be drawn" \
    'wait 0.1'

# The decoders draw these in part and say nothing, so only the check can tell.
fresh
head -c 30000 "$pristine/pictures/menu/career.jpg" >"$assets/pictures/menu/career.jpg"
head -c 2000 "$pristine/pictures/loading.svg" >"$assets/pictures/loading.svg"
refuses 'pictures/menu/career.jpg: the picture ends before its end marker' check
refuses 'pictures/loading.svg:[0-9]+: ' check

# What would hold the check or the game for ever, fill the memory or crash it is refused within seconds, by name.
pipe_at() {
    rm "$assets/$1"
    mkfifo "$assets/$1"
}
endless_at() {
    mkdir -p "$(dirname "$assets/$1")"
    ln -sf /dev/zero "$assets/$1"
}
# shader_tree NAME DEPTH INCLUDES: water includes NAME1, which includes NAME2 INCLUDES times, and so on to NAME(DEPTH).
shader_tree() {
    water_includes "${1}1.glsl"
    local level i
    for ((level = 1; level < $2; level++)); do
        for ((i = 0; i < $3; i++)); do printf '#include "%s%d.glsl"\n' "$1" $((level + 1)); done \
            >"$assets/shaders/$1$level.glsl"
    done
    echo '// The last.' >"$assets/shaders/$1$2.glsl"
}
huge_picture() {
    truncate -s 100M "$assets/pictures/menu/career.jpg"
    printf -- '- {name: Art, Image: {picture: menu/career}}\n' >>"$assets/scenes/Boot.yaml"
}
in_seconds() {
    timeout --signal=KILL 20 "$@"
}
while IFS='|' read -r making refusal; do
    fresh
    $making
    refuses "$refusal" in_seconds "$programs/calmvex-drive" --assets "$assets" --check-data
    refuses "^calmvex: .*$refusal" in_seconds "$programs/calmvex" --assets "$assets" --data-dir "$scratch/saves"
done <<'ROWS'
pipe_at shaders/water.glsl|shaders/water.glsl is not a regular file
endless_at shaders/water.glsl|shaders/water.glsl is not a regular file
shader_tree deep 200 1|shaders/deep16.glsl:1: "deep17.glsl" lies more than 16 includes deep
shader_tree wide 12 4|shaders/wide[0-9]+.glsl:[0-9]+: the shader is longer than 256 KB with its includes
pipe_at templates/ui/button.yaml|templates/ui/button.yaml is not a regular file
endless_at scenes/Boot.yaml|scenes/Boot.yaml is not a regular file
endless_at fonts/LeagueSpartan-Medium.otf|settings/typeface.yaml:3: .*fonts/LeagueSpartan-Medium.otf is not a regular file
huge_picture|pictures/menu/career.jpg is larger than 64 MB
ROWS
