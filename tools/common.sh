# Shared by tools/run and tools/test: installs what the build needs from
# Debian's packages when it is missing, then configures and builds.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the named Debian packages that are not installed yet.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing from Debian's packages: ${missing[*]}" >&2
    # A fresh machine may have no package lists yet.
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The compiler, CMake and make, Qt 6 with its Russian texts, the xcb headers
# (through pkg-config) that keep two reference windows out of the taskbar,
# and the fonts that stand in for Arial.
build_packages=(g++ cmake make pkg-config qt6-base-dev libxcb1-dev qt6-translations-l10n fonts-liberation2 fontconfig)

# Qt warns at every start without a private runtime directory, which a
# desktop session has and a bare X server or a CI runner does not.
# ensure_runtime_dir DIR makes DIR that directory when there is none; the
# caller removes it when it is done.
ensure_runtime_dir() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] && return 0
    mkdir -m 700 "$1"
    XDG_RUNTIME_DIR=$1
    export XDG_RUNTIME_DIR
}

# configure_and_build BUILD_DIR [CMAKE_OPTIONS...] -- [TARGETS...]
configure_and_build() {
    local dir=$1
    shift
    local options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$top" -B "$dir" -G "Unix Makefiles" "${options[@]}"
    fi
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
}
