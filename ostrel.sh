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
    fonts-liberation fonts-dejavu-core
    xvfb xauth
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
            echo "ostrel.sh: missing packages: ${missing[*]}; install them as root (or with sudo)" >&2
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
