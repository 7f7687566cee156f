#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program started under another file name, under its own X server: it asks to be
# renamed and, after OK, ends by itself. Exit 77 (skipped) only when Xvfb is missing.
# Usage: RenamedStartTest.sh <path of the built qubrixel>
set -u

program=${1:?usage: RenamedStartTest.sh <qubrixel>}

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
command -v xdotool >/dev/null 2>&1 || { echo "FAIL: xdotool is not installed"; exit 1; }

. "$(dirname "$0")/XServer.sh"

start_program_copy 1024x768x24 renamed

./renamed >"$work/renamed.log" 2>&1 &
app_pid=$!

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
box=""
find_box() { box=$(visible '^renamed$'); [ -n "$box" ]; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# The boxes carry the program's file name: the new settings file's, then the one asking for
# the name. Each is answered with Return as it appears.
answered=0
while [ "$answered" -lt 3 ] && ! ended; do
    box_or_end() { find_box || ended; }
    wait_for 150 box_or_end || break
    ended && break
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    answered=$((answered + 1))
    gone() { [ "$(visible '^renamed$')" != "$box" ]; }
    wait_for 50 gone || fail "a box did not close on Return"
done
[ "$answered" -gt 0 ] || fail "no box asking for the name appeared: $(cat "$work/renamed.log")"
wait_for 150 ended || fail "the program went on running after OK on the rename box"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
