# Shared by the scripts: installs what is missing, configures and builds.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the program needs to build and run.
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
              libfontconfig-dev
              fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei)
# ...and what its tests need besides.
# dbus-x11 starts a session bus for a program that finds none, as on many desktops: the
# end-to-end tests must pass with it, on a bus of their own. qt6-wayland gives the Wayland
# platform whose unreachable server the start-up guard names.
TEST_PACKAGES=(clang-format xvfb xauth openbox xdotool x11-utils xclip imagemagick strace
               desktop-file-utils appstream dpkg-dev file lintian reuse man-db groff-base
               fonts-droid-fallback fonts-dejavu-core dbus-daemon dbus-x11 qt6-wayland)

# Installs the packages that are not installed yet, through sudo when not root.
install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# Configures (once) and builds the tree in $1 with the build type $2 and further cmake options.
build_tree() {
    local dir="$1" type="$2"
    shift 2
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
    fi
    cmake --build "$dir" --parallel
}
