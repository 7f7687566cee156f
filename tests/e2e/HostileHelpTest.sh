#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program under its own X server with a hostile help file beside it: a stylesheet
# and an image that are named pipes, an image that is /dev/zero. Opened from the Help menu,
# the help window shows its page, the title clock goes on and the program lives.
# Exit 77 (skipped) only when Xvfb is missing.
# Usage: HostileHelpTest.sh <path of the built qubrixel>
set -u

program=${1:?usage: HostileHelpTest.sh <qubrixel>}
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
command -v xdotool >/dev/null 2>&1 || {
    echo "FAIL: xdotool is not installed"
    exit 1
}

. "$(dirname "$0")/XServer.sh"

start_program_copy 1024x768x24
mkfifo "$work/run/pipe.css" "$work/run/pipe.png" || fail "mkfifo failed"
cat >"$work/run/qubrixel.HLP" <<'HTML'
<html><head><title>Qubrixel Help</title><link rel="stylesheet" href="pipe.css"></head>
<body><h1>Contents</h1><p><img src="pipe.png"><img src="/dev/zero"></p>
<p><a href="pipe.png">A pipe</a> <a href="file:///etc/passwd">Accounts</a></p></body></html>
HTML

./qubrixel >"$work/run.log" 2>&1 &
app_pid=$!

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
box=""
find_box() { box=$(visible '^qubrixel$'); [ -n "$box" ]; }
wait_for 100 find_box || fail "no 'has been recreated' message box appeared"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
main_window=""
find_main() { main_window=$(visible '^Qubrixel   .'); [ -n "$main_window" ]; }
wait_for 100 find_main || fail "no main window with its title clock"

# Help, Instructions, from the keyboard.
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers i
help_window=""
find_help() { help_window=$(visible '^Qubrixel Help$'); [ -n "$help_window" ]; }
wait_for 50 find_help || fail "no help window (the program waits in $(cat /proc/$app_pid/wchan))"

# The clock shows seconds: over three seconds its title changes, unless the loop stands.
before=$(xdotool getwindowname "$main_window")
sleep 3
kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(tail -n3 "$work/run.log")"
after=$(xdotool getwindowname "$main_window")
[ "$before" != "$after" ] || fail "the title clock stood still at '$before'"
echo "title clock: '$before' then '$after'"

# Esc closes the help window; the program goes on.
xdotool windowfocus --sync "$help_window" 2>/dev/null || true
xdotool key --clearmodifiers Escape
help_gone() { [ -z "$(visible '^Qubrixel Help$')" ]; }
wait_for 30 help_gone || fail "Esc did not close the help window"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS"
