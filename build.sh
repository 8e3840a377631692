#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine.
#   ./build.sh run    install the packages, build, start the program
#   ./build.sh test   install the packages, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make qtbase5-dev libqt5sql5-sqlite qtwebengine5-dev libqt5charts5-dev
          qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n libuchardet-dev pkg-config fonts-wqy-microhei fonts-hanazono python3-jieba python3-wordcloud
          qtkeychain-qt5-dev pciutils usbutils)
test_packages=(xvfb xauth xdotool x11-utils opencc desktop-file-utils)

install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Run as root:"
        echo "  apt-get update && apt-get install -y ${missing[*]}"
        exit 1
    fi
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(nproc)"
}

# The same tests once more, built for AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own.
build_sanitized() {
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTESSARINE_SANITIZE=ON
    cmake --build build-sanitize -j"$(nproc)"
}

run_tests() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ctest --output-on-failure -j"$(nproc)")
}

case "${1:-}" in
run)
    install_packages "${packages[@]}"
    build
    exec ./build/bin/tessarine
    ;;
test)
    install_packages "${packages[@]}" "${test_packages[@]}"
    build
    run_tests build
    build_sanitized
    run_tests build-sanitize
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
