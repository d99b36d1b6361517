# shellcheck shell=bash
# What ./run, ./test and tools/fuzz share. They set `root` to the project's folder.

# install_missing_packages [LIST]: the packages that the list names, tools/setup/packages.txt by default.
install_missing_packages() {
    local list=${1:-$root/tools/setup/packages.txt}
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what ${list#"$root"/} lists." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$list"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    (
        cd "$root" &&
            cmake --preset "$1" >/dev/null &&
            cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:2}"
    )
}
