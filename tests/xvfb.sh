#!/bin/sh
# xvfb.sh SCREEN COMMAND [ARG...]
# Runs the command on a virtual X server of its own. The server picks a free
# display itself (-displayfd), so runs in parallel never share one, as two
# "xvfb-run -a" started at once may.
set -u
screen=$1
shift
dir=$(mktemp -d) || exit 1
mkfifo "$dir/display" || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$dir"' EXIT
trap 'exit 1' HUP INT TERM
# The server writes the display number once it accepts clients; a server that
# fails ends the line unwritten.
read -r number <"$dir/display" || number=
if [ -z "$number" ]; then
    echo "xvfb.sh: Xvfb failed to start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=:$number
# No session bus: without an address libdbus forks the client to start one for
# the display, and a sanitizer build's child can deadlock before it execs.
DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/no-bus
export DISPLAY DBUS_SESSION_BUS_ADDRESS
unset XAUTHORITY
"$@"
