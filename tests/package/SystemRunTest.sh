#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program installed system-wide and run by a user who cannot write to its directory:
# the settings file goes to that user's configuration directory, a second start with the same
# settings ends at once, and the help file is found among the installed shared files and copied
# from there by Game > Copy game.
# Needs root (to run the program as another user) and Xvfb; exit 77 (skipped) without them.
# Usage: SystemRunTest.sh <build directory>
set -u
build=${1:?usage: SystemRunTest.sh <build directory>}
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null 2>&1; then
    echo "SKIP: needs root and setpriv to run the program as another user"
    exit 77
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
user=65534 # nobody

. "$(dirname "$0")/../e2e/XServer.sh"
chmod 755 "$work"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
program="$work/stage/usr/games/qubrixel"
chmod -R a+rX "$work/stage"
mkdir -p "$work/home" "$work/runtime"
chown "$user:$user" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
as_user() {
    env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=xcb ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        setpriv --reuid="$user" --regid="$user" --clear-groups "$@"
}

start_x_server 1024x768x24

as_user "$program" >"$work/first.log" 2>&1 &
app_pid=$!
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
box=""
find_box() { box=$(visible '^qubrixel$'); [ -n "$box" ]; }
wait_for 100 find_box || fail "no 'has been recreated' message box: $(cat "$work/first.log")"
ini="$work/home/.config/qubrixel/qubrixel.INI"
[ -f "$ini" ] || fail "no settings file in the user's configuration directory"
[ "$(stat -c %u "$ini")" -eq "$user" ] || fail "the settings file does not belong to the user"
[ -e "$work/stage/usr/games/qubrixel.INI" ] && fail "a settings file beside the installed program"
grep -q '^\[HUMAN_VS_COMP\]' "$ini" || fail "the settings file lacks its sections"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
main_window=""
find_main() { main_window=$(visible '^Qubrixel   .'); [ -n "$main_window" ]; }
wait_for 100 find_main || fail "no main window with its title clock"

timeout 10 bash -c "$(declare -f as_user); user=$user work=$work; as_user $program" \
    >"$work/second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "a second start with the same settings ended with $status"
[ "$(xdotool search --onlyvisible --name '^Qubrixel   .' | wc -l)" -eq 1 ] ||
    fail "a second main window appeared"

# Help > Instructions opens the installed help file.
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers i
find_help() { [ -n "$(visible 'Help')" ]; }
wait_for 50 find_help || fail "no help window: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)"
[ -z "$(visible '^Error$')" ] || fail "an error box instead of the help"
xdotool key --clearmodifiers Escape

# Game > Copy game copies the help from share/qubrixel, where it is, not from beside the
# program.
mkdir -p "$work/floppy"
chown "$user:$user" "$work/floppy"
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key --clearmodifiers alt+g
sleep 0.5
xdotool key --clearmodifiers c
copy_dialog=""
find_copy() { copy_dialog=$(visible '^Copying game from hard disk to floppy$'); [ -n "$copy_dialog" ]; }
wait_for 50 find_copy || fail "no copy-to-floppy dialog"
xdotool windowfocus --sync "$copy_dialog" 2>/dev/null || true
xdotool key --clearmodifiers shift+Tab ctrl+a
xdotool type --delay 5 "$work/floppy/"
xdotool key --clearmodifiers Return
copied() { cmp -s "$work/floppy/qubrixel.HLP" "$work/stage/usr/share/qubrixel/qubrixel.HLP"; }
wait_for 150 copied || fail "the help was not copied from share/qubrixel: $(ls -A "$work/floppy")"
[ -z "$(visible '^Error$')" ] || fail "an error box during the copy"
echo "PASS: settings in ~/.config/qubrixel, one instance, help from share/qubrixel, copied from there"
