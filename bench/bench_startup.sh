#!/usr/bin/env bash
# Start-up to the main window shown: the program and featherpad (Debian's Qt
# text editor, installed from Debian when missing), five starts each taking
# turns on one virtual X screen, each from a fresh settings folder. A start is
# timed from the process's launch to its first mapped window wider than the
# program's splash (640 pixels); medians and the ratio are printed.
#   bench/bench_startup.sh [build folder] [starts]
# Needs xvfb-run (xvfb, xauth) and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
starts=${2:-5}
program=$(realpath "$build/bin/tessarine")
if ! command -v featherpad >/dev/null; then
    apt-get install -y featherpad >/dev/null
fi

export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    set -u
    # Milliseconds from launch to the first mapped window wider than 640 pixels.
    time_start() {
        local home; home=$(mktemp -d)
        local begin; begin=$(date +%s%N)
        HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
            XDG_CACHE_HOME=$home/.cache "$@" >/dev/null 2>&1 &
        local pid=$! shown=""
        while [ -z "$shown" ] && kill -0 "$pid" 2>/dev/null; do
            for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
                width=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | sed -n "s/^WIDTH=//p")
                if [ -n "$width" ] && [ "$width" -gt 640 ]; then
                    shown=$(date +%s%N)
                    break
                fi
            done
        done
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
        rm -rf "$home"
        [ -n "$shown" ] && echo $(( (shown - begin) / 1000000 ))
    }
    median() { printf "%s\n" "$@" | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
    ours=() peer=()
    for ((i = 0; i < $2; i++)); do
        ours+=("$(time_start "$1")")
        peer+=("$(time_start featherpad)")
    done
    a=$(median "${ours[@]}") b=$(median "${peer[@]}")
    echo "start-up to the main window shown, median of $2 starts"
    echo "    program ${a} ms (${ours[*]}), featherpad ${b} ms (${peer[*]}), ratio $(awk "BEGIN {printf \"%.2f\", $a / $b}")"
' bench_startup "$program" "$starts"
