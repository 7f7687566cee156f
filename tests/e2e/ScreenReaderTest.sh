#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program on a private accessibility bus under Xvfb: what a screen reader is told of
# a game typed key by key (screen_reader.py beside this script says what is checked).
# Usage: ScreenReaderTest.sh <path of the built qubrixel>
set -uo pipefail
program=${1:?usage: ScreenReaderTest.sh <qubrixel>}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/XServer.sh"

python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for need in Xvfb xdotool dbus-daemon "$launcher"; do
    command -v "$need" >/dev/null || { echo "SKIP: $need missing"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi missing"; exit 77; }

bus_pid=""
launcher_pid=""
stop_bus() {
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null && wait "$launcher_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    cleanup
}
trap stop_bus EXIT

start_x_server 1024x768x24
mkdir -p "$work/run" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/dbus.log" 2>&1 &
bus_pid=$!
wait_for 100 test -S "$work/bus" || fail "no session bus: $(cat "$work/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!

cp "$program" "$work/run/qubrixel" || fail "cannot copy $program"
# The help file the build puts beside the program, read through the bus too.
cp "$(dirname "$program")/qubrixel.HLP" "$work/run/" || fail "no help file beside $program"
# The puzzle set the build puts beside the program, for the puzzles window.
cp "$(dirname "$program")/puzzles.txt" "$work/run/" || fail "no puzzles.txt beside $program"
cd "$work/run" || fail "no run directory"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORMTHEME
"$python" "$here/screen_reader.py" ./qubrixel
