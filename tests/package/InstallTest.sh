#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a staging directory under another prefix and checks what lands
# where: the program, the menu entry, the icons, the metadata and the manual page, with the
# desktop-entry and AppStream validators.
# Usage: InstallTest.sh <build directory>
# QUBRIXEL_HAS_HELP=1, QUBRIXEL_HAS_SOUNDS=1: the build makes the help file, the sounds.
set -u
build=${1:?usage: InstallTest.sh <build directory>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/install-deps)"
done

prefix=/opt/qubrixel-test
DESTDIR="$work/stage" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
root="$work/stage$prefix"
[ -d "$root" ] || fail "DESTDIR was not honoured: nothing under $root"

id=io.github.qubrixel.Qubrixel
expected=(
    games/qubrixel
    share/doc/qubrixel/copyright
    share/doc/qubrixel/changelog.Debian.gz
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/man/man6/qubrixel.6.gz
    share/icons/hicolor/scalable/apps/qubrixel.svg
    share/qubrixel/puzzles.txt
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/qubrixel.png")
done
[ "${QUBRIXEL_HAS_HELP:-0}" = 1 ] && expected+=(share/qubrixel/qubrixel.HLP)
[ "${QUBRIXEL_HAS_SOUNDS:-0}" = 1 ] && expected+=(share/qubrixel/sounds)
[ "${QUBRIXEL_HAS_BOOK:-0}" = 1 ] && expected+=(share/qubrixel/perfect.book)
for file in "${expected[@]}"; do
    [ -e "$root/$file" ] || fail "$file was not installed"
done
[ -x "$root/games/qubrixel" ] || fail "games/qubrixel is not executable"
[ -e "$root/bin" ] && fail "something installed in bin/: $(ls "$root/bin")"
for size in 16 22 24 32 48 64 128 256; do
    actual=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/qubrixel.png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done

desktop-file-validate "$root/share/applications/$id.desktop" >"$work/desktop.log" 2>&1 ||
    fail "desktop-file-validate: $(cat "$work/desktop.log")"
[ -s "$work/desktop.log" ] && fail "desktop-file-validate warns: $(cat "$work/desktop.log")"
grep -qx 'Categories=Game;BoardGame;' "$root/share/applications/$id.desktop" ||
    fail "the menu entry is not in Game;BoardGame;"
# It starts the program by its installed path, whatever the session's PATH.
grep -qx "Exec=$prefix/games/qubrixel" "$root/share/applications/$id.desktop" ||
    fail "the menu entry's $(grep '^Exec=' "$root/share/applications/$id.desktop")"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || fail "appstreamcli validate: $(cat "$work/appstream.log")"
grep -q '@' "$root/share/metainfo/$id.metainfo.xml" && fail "an unfilled @VARIABLE@ in the metadata"

# The manual page renders without warnings.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man6/qubrixel.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man page warnings: $man_warnings"
echo "PASS: $(cd "$root" && find . -type f | wc -l) files under $prefix"
cat "$work/appstream.log"
