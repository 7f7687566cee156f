#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program under its own X server: first start writes the settings file and shows
# its message, the window and its title clock appear, a second start ends at once, and the
# Quit button ends the first. Exit 77 (skipped) only when Xvfb is missing.
# Usage: StartupTest.sh <path of the built qubrixel> [screenshot.png]
set -u

program=${1:?usage: StartupTest.sh <qubrixel> [screenshot.png]}
screenshot=${2:-}

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
for tool in xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is not installed"
        exit 1
    fi
done

. "$(dirname "$0")/XServer.sh"

start_program_copy 1024x768x24
echo "display $DISPLAY"

./qubrixel >"$work/first.log" 2>&1 &
app_pid=$!

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

main_window=""
find_main() { main_window=$(visible '^Form1$'); [ -n "$main_window" ]; }
wait_for 100 find_main || fail "no window titled Form1 appeared"
echo "main window $main_window: $(xdotool getwindowname "$main_window")"

box=""
find_box() { box=$(visible '^qubrixel$'); [ -n "$box" ]; }
wait_for 100 find_box || fail "no 'has been recreated' message box appeared"
[ "$(xdotool getwindowname "$main_window")" = "Form1" ] ||
    fail "the title changed before the first tick"

ini="$work/run/qubrixel.INI"
[ -f "$ini" ] || fail "qubrixel.INI was not written"
for section in HUMAN_VS_HUMAN HUMAN_VS_COMP COMP_VS_COMP; do
    grep -qx "\[$section\]" <(tr -d '\r' <"$ini") || fail "section $section missing"
done
expected="[COMP_VS_COMP]
1NAME=COMP #1
1TIMELIMIT=5
1COLORFONT=255
1COLORBACK=0
1SOUNDMOVE=(none)
1SOUNDFORCE=(none)
1SOUNDTIME=(none)
1SOUNDFORFEIT=(none)
2NAME=COMP #2
2TIMELIMIT=5
2COLORFONT=16711680
2COLORBACK=0
2SOUNDMOVE=(none)
2SOUNDFORCE=(none)
2SOUNDTIME=(none)
2SOUNDFORFEIT=(none)
SOUNDBEEP=1
SOUNDMEDIA=0
SCREENDELAY=0
SOUNDINTRO=(none)
SOUNDDRAW=(none)
STATUSCOLORFONT=0
STATUSCOLORBACK=65535
DELAYMOVES=3
DELAYGAMES=5"
actual=$(tr -d '\r' <"$ini" | awk '/^\[/{on = ($0 == "[COMP_VS_COMP]")} on && NF')
[ "$actual" = "$expected" ] || fail "COMP_VS_COMP section differs:
$actual"

# Answer the box as a user would: give it the focus and press Return.
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
box_gone() { [ -z "$(visible '^qubrixel$')" ]; }
wait_for 50 box_gone || fail "the message box did not close on Return"

title_clock() { xdotool getwindowname "$main_window" | grep -q '^Qubrixel   .'; }
wait_for 80 title_clock || fail "title clock missing: '$(xdotool getwindowname "$main_window")'"
echo "title: '$(xdotool getwindowname "$main_window")'"
[ -z "$(visible '^frmDebug$')" ] || fail "a debug window without \$O\$ on the command line"

# A second start on the same settings file ends at once, showing nothing: the same
# executable, without the runtime directory, through a link, and through a bind mount (where
# mount namespaces can be had).
second_start_ends() {
    local what=$1
    shift
    timeout 10 "$@" >"$work/second.log" 2>&1
    local status=$?
    [ "$status" -eq 0 ] || fail "second start ($what) ended with status $status"
    local windows
    windows=$(xdotool search --onlyvisible --name '^(Form1|Qubrixel   .*)$' 2>/dev/null | wc -l)
    [ "$windows" -eq 1 ] || fail "second start ($what): expected one main window, found $windows"
}
second_start_ends "same path" ./qubrixel
second_start_ends "no XDG_RUNTIME_DIR" env -u XDG_RUNTIME_DIR ./qubrixel
ln -s "$work/run" "$work/via-link"
second_start_ends "through a link" "$work/via-link/qubrixel"
mkdir "$work/bound"
if unshare -m --propagation private true 2>/dev/null; then
    second_start_ends "through a bind mount" unshare -m --propagation private \
        sh -c 'mount --bind "$1" "$2" && exec "$2/qubrixel"' sh "$work/run" "$work/bound"
    echo "second starts refused: same path, no runtime dir, link, bind mount"
else
    echo "second starts refused: same path, no runtime dir, link (no bind mount here)"
fi

# The client area lies below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main_window")"
menu=$((HEIGHT - 304))

if [ -n "$screenshot" ]; then
    # The information line blinks: keep the shot in which it is darkest, showing its text.
    best=""
    best_mean=""
    for n in 1 2 3 4; do
        sleep 0.3
        import -window "$main_window" "$work/shot$n.png" || fail "screenshot failed"
        mean=$(convert "$work/shot$n.png" -crop "370x15+8+$((menu + 127))" -colorspace Gray \
            -format '%[fx:mean]' info:)
        if [ -z "$best" ] || awk "BEGIN { exit !($mean < $best_mean) }"; then
            best="$work/shot$n.png"
            best_mean=$mean
        fi
    done
    cp "$best" "$screenshot"
    echo "screenshot $screenshot"
fi

# A few moves of Human vs Human, by keyboard and by mouse, seen on the screen.
click_client() { xdotool mousemove --window "$main_window" "$1" $((menu + $2)) click 1; }
square_left() { local p=$(((($1 - 1) / 16) + 1)) k=$(((($1 - 1) % 4) + 1)); echo $((95 * (p - 1) + 19 * k - 9)); }
square_top() { local r=$(((($1 - 1) / 4) % 4 + 1)); echo $((197 + 17 * r - 8)); }
# The share of the square's pixels in the given pure colour (r, g, b as 0 or 1).
square_share() {
    import -window "$main_window" "$work/board.png" || return 1
    convert "$work/board.png" -crop "19x17+$(square_left "$1")+$((menu + $(square_top "$1")))" \
        +repage -fx "(abs(r-$2)<0.1 && abs(g-$3)<0.1 && abs(b-$4)<0.1) ? 1 : 0" \
        -format '%[fx:mean]' info:
}
# A square's caption and bevels cover more than half of it; a quarter in one colour is its fill.
square_is() { awk "BEGIN { exit !($(square_share "$@") > 0.25) }"; }

click_client 40 294 # the " Human vs Human " tab
sleep 1.5           # the mode switch pauses a second
click_client 52 171 # New Game
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool type --delay 80 "01"
wait_for 30 square_is 1 1 0 0 || fail "typing 01 did not give cell 1 to player 1 (red)"
click_client $(($(square_left 64) + 9)) $(($(square_top 64) + 8))
wait_for 30 square_is 64 0 0 1 || fail "clicking cell 64 did not give it to player 2 (blue)"
square_is 2 0.75 0.75 0.75 || fail "cell 2 is not empty (light grey)"
echo "moves: cell 1 red by keyboard, cell 64 blue by mouse"
click_client 52 171 # Forfeit Game: Quit is live again between games

# Quit, pressed where the button stands.
xdotool mousemove --window "$main_window" $((104 + 18)) $((menu + 117 + 36 + 18)) click 1
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 60 ended || fail "the program did not end after Quit"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# "$O$" among other parameters opens the debug trace window beside the main window.
./qubrixel first '$O$' last >"$work/debug.log" 2>&1 &
app_pid=$!
find_debug() { [ -n "$(visible '^frmDebug$')" ]; }
wait_for 100 find_debug || fail "no frmDebug window with \$O\$ on the command line"
find_any_main() { main_window=$(visible '^(Form1|Qubrixel   .*)$'); [ -n "$main_window" ]; }
wait_for 100 find_any_main || fail "no main window in debug mode"
wait_for 80 title_clock || fail "no title clock in debug mode"
eval "$(xdotool getwindowgeometry --shell "$main_window")"
menu=$((HEIGHT - 304))
xdotool mousemove --window "$main_window" $((104 + 18)) $((menu + 117 + 36 + 18)) click 1
wait_for 60 ended || fail "the program did not end after Quit in debug mode"
wait "$app_pid"
app_pid=""
echo "PASS"
