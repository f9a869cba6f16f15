# Shared by ./play and ./check, which source it from the project's root.

# Installs those of the Debian packages in tools/packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not a Debian system: see tools/packages.txt for what the build needs." >&2
        return
    fi
    local package missing=() as_root=()
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n')
    while read -r package; do
        [[ -z $package ]] || grep -qxF "installed $package" <<< "$installed" || missing+=("$package")
    done < tools/packages.txt
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything, into build/PRESET.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING > /dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
