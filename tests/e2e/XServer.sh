# SPDX-License-Identifier: MIT
# Shared by the real-window tests (sourced): a work directory removed at exit, the program
# and the X server stopped at exit, fail and wait_for, an X server of our own and a copy of
# the program to start on it.

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb with a screen of $1 (e.g. 1024x768x24) and points DISPLAY at it. Xvfb picks a
# free display itself and tells us its number.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# Copies $program into $work/run as $2 (default qubrixel), starts an X server with a screen of
# $1 and goes to the copy's directory, with a runtime directory of its own, Qt on xcb and no
# desktop theme: a start as a user's, apart from anything else on the machine.
start_program_copy() {
    mkdir -p "$work/run" "$work/runtime"
    chmod 700 "$work/runtime"
    cp "$program" "$work/run/${2:-qubrixel}" || fail "cannot copy $program"
    start_x_server "$1"
    export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME
    cd "$work/run" || fail "no run directory"
}
