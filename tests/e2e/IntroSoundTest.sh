#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What start-up leaves until the window is on its way, done all the same: the audio stack is
# not linked, so it cannot load before the window, and with an introduction sound set the
# introduction is heard (SDL's disk driver writes what would be heard); the large drawings of
# the icon follow the small ones. Exit 77 (skipped) only when Xvfb is missing.
# Usage: IntroSoundTest.sh <path of the built qubrixel> <the program's sounds directory>
set -u

program=${1:?usage: IntroSoundTest.sh <qubrixel> <sounds>}
sounds=${2:?usage: IntroSoundTest.sh <qubrixel> <sounds>}

needed=$(readelf -d "$program" | grep NEEDED) || { echo "FAIL: readelf found no libraries"; exit 1; }
if grep -qi 'sdl\|fluidsynth' <<<"$needed"; then
    echo "FAIL: the program links the audio stack:"
    grep -i 'sdl\|fluidsynth' <<<"$needed"
    exit 1
fi
echo "no SDL library among the program's $(wc -l <<<"$needed") linked ones"

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
for tool in xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

. "$(dirname "$0")/XServer.sh"

start_program_copy 1024x768x24

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
main_shown() { [ -n "$(visible '^(Form1|Qubrixel   .*)$')" ]; }

# The first start writes the settings file; its box is not needed here.
./qubrixel >"$work/first.log" 2>&1 &
app_pid=$!
ini="$work/run/qubrixel.INI"
box_shown() { [ -n "$(visible '^qubrixel$')" ]; }
wait_for 100 box_shown || fail "no 'has been recreated' box at the first start"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=""
[ -f "$ini" ] || fail "qubrixel.INI was not written"
sed -i "s|^SOUNDMEDIA=0\(\r\?\)\$|SOUNDMEDIA=1\1|; s|^SOUNDINTRO=(none)\(\r\?\)\$|SOUNDINTRO=$sounds/intro.mid\1|" \
    "$ini"
grep -q "^SOUNDINTRO=$sounds/intro.mid" "$ini" || fail "the introduction could not be set"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw"
./qubrixel >"$work/second.log" 2>&1 &
app_pid=$!
wait_for 100 main_shown || fail "no main window with an introduction set"
main_window=$(visible '^(Form1|Qubrixel   .*)$')
# The sizes of the window's icon, as "16x16 22x22 ...".
icon_sizes() {
    xprop -id "$main_window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' |
        tr ',' '\n' | tr -d ' ' | awk '{ a[NR] = $1 } END {
            for (i = 1; i + 1 <= NR; i += 2 + a[i] * a[i + 1]) printf "%dx%d ", a[i], a[i + 1]
        }'
}
all_sizes() { [ "$(icon_sizes)" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 " ]; }
wait_for 50 all_sizes || fail "the window icon has the sizes '$(icon_sizes)'"
echo "icon sizes: $(icon_sizes)"
# The 16-bit samples' loudest; the introduction starts a second after the first showing.
peak() {
    [ -s "$work/heard.raw" ] || { echo 0; return; }
    od -An -v -t d2 -w2 "$work/heard.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}
heard() { [ "$(peak)" -gt 2000 ]; }
wait_for 80 heard || fail "the introduction was not heard (peak $(peak)); log: $(cat "$work/second.log")"
echo "introduction heard, peak $(peak)"
echo "PASS"
