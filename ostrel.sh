#!/usr/bin/env bash
# Sets up a Debian machine for Ostrel, builds it and either starts Melquon or runs the tests.
#   bash ostrel.sh start   install what is missing, build in Release, start Melquon
#   bash ostrel.sh test    install what is missing, build in Release, run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev libqcustomplot-dev
    libbenchmark-dev
    # the fonts the screens are drawn with; tests/fonts.conf holds exactly these
    fonts-liberation fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth
    # the X mouse that the double-click test drives the program with
    xdotool
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "ostrel.sh: missing packages, and no sudo to install them; run as root (or install sudo): apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build --parallel
}

case "${1:-}" in
    start)
        # Without a display Qt would abort only after the set-up and the build, with a
        # message about platform plugins.
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "ostrel.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start Melquon in a desktop session, or try it under Xvfb (bash ostrel.sh test installs it): xvfb-run -a -s \"-screen 0 1366x768x24\" bash ostrel.sh start" >&2
            exit 1
        fi
        install_missing
        build
        exec ./build/melquon
        ;;
    test)
        install_missing
        build
        cd build
        ctest --output-on-failure --parallel "$(nproc)"
        ;;
    *)
        echo "usage: bash ostrel.sh start|test" >&2
        exit 2
        ;;
esac
