#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack from the build directory, reads it back with dpkg-deb
# (its control fields and its file list) and has lintian check it, failing on its errors.
# Usage: DebTest.sh <build directory> <version>
# QUBRIXEL_HAS_HELP=1, QUBRIXEL_HAS_SOUNDS=1: the build makes the help file, the sounds.
set -u
build=${1:?usage: DebTest.sh <build directory> <version>}
version=${2:?usage: DebTest.sh <build directory> <version>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/install-deps)"
done

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name 'qubrixel_*.deb')
[ -n "$deb" ] || fail "no qubrixel_*.deb made: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "qubrixel_${version}-1_${arch}.deb" ] || fail "package file $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = qubrixel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
field Maintainer | grep -Eq '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' || fail "Maintainer: $(field Maintainer)"
field Description | head -n1 | grep -q 'cube' || fail "Description: $(field Description)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no extended description"
depends=$(field Depends)
# Computed from the binary: the Qt libraries and the C++ run-time; added: the sound font.
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libstdc++6 libc6 \
    timgm6mb-soundfont; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
id=io.github.qubrixel.Qubrixel
for file in /usr/games/qubrixel /usr/share/applications/$id.desktop \
    /usr/share/doc/qubrixel/copyright /usr/share/doc/qubrixel/changelog.Debian.gz \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man6/qubrixel.6.gz \
    /usr/share/icons/hicolor/256x256/apps/qubrixel.png \
    /usr/share/icons/hicolor/16x16/apps/qubrixel.png \
    /usr/share/icons/hicolor/scalable/apps/qubrixel.svg; do
    grep -qx "$file" "$work/files" || fail "$file is not in the package"
done
if [ "${QUBRIXEL_HAS_HELP:-0}" = 1 ]; then
    grep -qx /usr/share/qubrixel/qubrixel.HLP "$work/files" || fail "no help file in the package"
fi
if [ "${QUBRIXEL_HAS_SOUNDS:-0}" = 1 ]; then
    grep -q '^/usr/share/qubrixel/sounds/.' "$work/files" || fail "no sounds in the package"
fi
outside=$(grep -v -e '^/$' -e '^/usr/' "$work/files")
[ -z "$outside" ] || fail "files outside /usr: $outside"
grep -q '^/usr/bin/.' "$work/files" && fail "a program in /usr/bin: a game goes to /usr/games"

# The packaged binary: stripped, hardened (read-only relocations bound now, PIE, fortified).
dpkg-deb -x "$deb" "$work/tree"
binary="$work/tree/usr/games/qubrixel"
file -b "$binary" | grep -q 'not stripped' && fail "the packaged binary is not stripped"
readelf -d "$binary" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "the binary is not linked -z now"
readelf -l "$binary" | grep -q GNU_RELRO || fail "the binary has no RELRO segment"
readelf -h "$binary" | grep -q 'DYN (' || fail "the binary is not position-independent"
readelf --dyn-syms -W "$binary" | grep -q '__[a-z_]*_chk@' || fail "no fortified calls in the binary"

# Lintian, as Debian's archive would run it; its errors fail the test, the rest is shown.
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1
lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
[ "$lintian_status" -eq 0 ] || fail "lintian ended with status $lintian_status"
echo "PASS: $(basename "$deb")"
dpkg-deb -f "$deb"
