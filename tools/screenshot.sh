#!/usr/bin/env bash
# Takes a picture of the started program on a virtual X screen, from a fresh
# settings folder (first start).
#   tools/screenshot.sh [build folder] [picture.png] [seconds to wait]
# Needs xvfb-run (xvfb, xauth) and import (imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(realpath -m "${2:-screenshot.png}")
wait_seconds=${3:-6}
program=$(realpath "$build/bin/tessarine")

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
       XDG_CACHE_HOME=$home/.cache
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    "$1" & pid=$!
    sleep "$3"
    import -window root "$2"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
' screenshot "$program" "$out" "$wait_seconds"
echo "$out"
