#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program under its own X server at a scale factor of 2: the window is twice its
# design size with nothing cut off, text is drawn at the screen's resolution (not enlarged
# from the design's), a long player name stays inside its panel, and the window icon's 32-pixel
# image is the icon's own 32-pixel drawing rather than the 16-pixel one doubled.
# Exit 77 (skipped) only when Xvfb is missing.
# Usage: HighDpiTest.sh <path of the built qubrixel> <icon directory> [screenshot.png]
set -u

program=${1:?usage: HighDpiTest.sh <qubrixel> <icon directory> [screenshot.png]}
icons=${2:?usage: HighDpiTest.sh <qubrixel> <icon directory> [screenshot.png]}
screenshot=${3:-}
icons=$(cd "$icons" && pwd) || { echo "FAIL: no icon directory $2"; exit 1; }

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
for tool in xdotool xprop import convert compare; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

. "$(dirname "$0")/XServer.sh"

start_program_copy 1600x1200x24
export QT_SCALE_FACTOR=2
unset QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

./qubrixel >"$work/app.log" 2>&1 &
app_pid=$!
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
box=""
find_box() { box=$(visible '^qubrixel$'); [ -n "$box" ]; }
wait_for 100 find_box || fail "no 'has been recreated' message box appeared: $(cat "$work/app.log")"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
main_window=""
find_main() { main_window=$(visible '^Qubrixel   .'); [ -n "$main_window" ]; }
wait_for 100 find_main || fail "no main window with its title clock"
sleep 0.5

# Twice the design client area (392 x 304), below a menu bar.
eval "$(xdotool getwindowgeometry --shell "$main_window")"
[ "$WIDTH" -eq 784 ] || fail "window $WIDTH pixels wide, not 784"
menu=$((HEIGHT - 608))
[ "$menu" -gt 20 ] && [ "$menu" -lt 100 ] || fail "window $HEIGHT high: a menu bar of $menu pixels"
shot="$work/shot.png"
import -window "$main_window" "$shot" || fail "screenshot failed"
[ -n "$screenshot" ] && cp "$shot" "$screenshot" && echo "screenshot $screenshot"
[ "$(identify -format '%wx%h' "$shot")" = "${WIDTH}x${HEIGHT}" ] || fail "screenshot size"

# A device-pixel region of the client area (design coordinates times two).
crop() {
    convert "$shot" -crop "$(($3 * 2))x$(($4 * 2))+$(($1 * 2))+$((menu + $2 * 2))" +repage "$5" ||
        fail "cannot crop the screenshot"
}
number() { [[ "$1" =~ ^[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?$ ]] || fail "not a measurement: $1"; }

# Text drawn at the screen's resolution differs from the same text enlarged from half size.
crop 56 20 173 41 "$work/name1.png"
convert "$work/name1.png" -filter point -resize 50% -resize 200% "$work/name1-doubled.png"
detail=$(compare -metric AE "$work/name1.png" "$work/name1-doubled.png" null: 2>&1)
number "$detail"
[ "${detail%%.*}" -gt 200 ] || fail "the name panel looks enlarged from 1x: $detail pixels of detail"

# "COMPUTER" stays inside its panel's bevels (two pixels each at this scale).
crop 56 68 173 41 "$work/name2.png"
blue_in() {
    convert "$work/name2.png" -crop "4x82+$1+0" +repage \
        -fx '(b > 0.6 && r < 0.3 && g < 0.3) ? 1 : 0' -format '%[fx:maxima]' info:
}
left=$(blue_in 0)
right=$(blue_in 342)
number "$left"
number "$right"
[ "$left" = 0 ] && [ "$right" = 0 ] || fail "the second player's name touches its bevels"

# The mode tabs, the lowest controls, are in the picture: not one flat colour.
crop 0 285 392 19 "$work/tabs.png"
spread=$(convert "$work/tabs.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
number "$spread"
awk "BEGIN { exit !($spread > 0.1) }" || fail "the tab set is cut off or blank ($spread)"

# The window icon's 32-pixel image: the 32-pixel drawing, not the 16-pixel one doubled.
xprop -id "$main_window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' |
    tr ',' '\n' | tr -d ' ' >"$work/icons.txt"
awk '{ a[NR] = $1 } END {
        i = 1
        while (i + 1 <= NR) {
            w = a[i]; h = a[i + 1]
            if (w == 32 && h == 32) { for (k = 0; k < w * h; k++) print a[i + 2 + k]; exit }
            i += 2 + w * h
        }
    }' "$work/icons.txt" >"$work/icon32.txt"
[ "$(wc -l <"$work/icon32.txt")" -eq 1024 ] || fail "no 32-pixel window icon: $(head -c 80 "$work/icons.txt")"
argb() { convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'; }
argb "$icons/32x32/apps/qubrixel.png" >"$work/drawn32.txt"
[ "$(wc -l <"$work/drawn32.txt")" -eq 1024 ] || fail "cannot read the 32-pixel drawing"
differing=$(paste "$work/icon32.txt" "$work/drawn32.txt" | awk '
    function far(x, y,   s, d) {
        for (s = 0; s < 4; s++) {
            d = int(x / 2 ^ (8 * s)) % 256 - int(y / 2 ^ (8 * s)) % 256
            if (d > 2 || d < -2) return 1
        }
        return 0
    }
    { n += far($1, $2) } END { print n + 0 }')
[ "$differing" -eq 0 ] || fail "the 32-pixel window icon differs from the 32-pixel drawing in $differing pixels"

kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
echo "PASS: window ${WIDTH}x${HEIGHT}, $detail pixels of text detail, icon from the 32-pixel drawing"
