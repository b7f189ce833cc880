# shellcheck shell=bash
# What ./play, ./test, .ci/run and the scripts here share.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages SECTION: that section of packages.txt and those below it.
packages() {
    sed -n "/^\[$1\]/,\$ { s/#.*//; /^[a-z]/p }" "$root/packages.txt"
}

install_missing() {
    local wanted missing as_root=()
    mapfile -t wanted < <(packages "$1")
    if ! command -v apt-get >/dev/null; then
        [ -f "$root/build/build.ninja" ] || echo "The build needs what Debian calls: ${wanted[*]}" >&2
        return
    fi
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" &&
        return
    echo "Please install these packages and try again: ${missing[*]}" >&2
    exit 1
}

# One compiler for each core, as far as the memory allows a gigabyte each.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1000000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo
}

# build PRESET FOLDER TARGET...
build() {
    local preset=$1 folder=$root/$2
    shift 2
    # A folder that was set up for playing knows no tests until it is set up again.
    ninja -C "$folder" -t query "$@" >/dev/null 2>&1 || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    ninja -C "$folder" -j "$(job_count)" "$@" >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
