#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Quarn's one set-up script: installs the Debian packages that are missing,
# configures and builds (the build also makes the game data), then either
# starts the game or runs every test.
#   ./setup.sh play      build the program and its data, and play
#   ./setup.sh test      build and run the whole test suite
#   ./setup.sh sanitize  the same tests built with ASan and UBSan (build-asan/),
#                        then a minute of program_fuzz (build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config abcmidi libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfluidsynth-dev zlib1g-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core timgm6mb-soundfont clang libclang-rt-14-dev
          libx11-dev xvfb openbox xdotool wmctrl imagemagick sox desktop-file-utils appstream dpkg-dev python3
          fontconfig lintian debootstrap)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure() { # configure DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUARN_WERROR=ON -DQUARN_BENCH=ON "$@" >/dev/null
}

build() { # build DIR [cmake options...]
    configure "$@"
    cmake --build "$1" -j"$(nproc)"
}

run_tests() { # run_tests DIR
    ctest --test-dir "$1" -j"$(nproc)" --output-on-failure
}

case "${1:-play}" in
play)
    install_missing
    # Only the program and its data: the tests and benchmarks wait for
    # ./setup.sh test, in the same build folder.
    configure build
    cmake --build build -j"$(nproc)" --target quarn quarn_game_data
    cd build/game && exec ./quarn
    ;;
test)
    install_missing
    build build
    run_tests build
    ;;
sanitize)
    # The font, MIDI and audio libraries keep allocations until exit; leak
    # reports would only name them, so leak checking stays off.
    export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
    install_missing
    build build-asan -DQUARN_SANITIZE=ON -DQUARN_BENCH=OFF
    run_tests build-asan
    # A minute of the whole program under random input; libFuzzer needs clang.
    CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DQUARN_FUZZ=ON -DQUARN_BENCH=OFF >/dev/null
    cmake --build build-fuzz -j"$(nproc)" --target program_fuzz
    ctest --test-dir build-fuzz -R '^program_fuzz_short$' --output-on-failure
    ;;
*)
    echo "usage: $0 play|test|sanitize" >&2
    exit 2
    ;;
esac
