#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the icon resources: every file the resource file lists exists, each PNG has the size
its alias and its hicolor folder name, every rendered PNG is listed, and the SVG sources are
well-formed with a square view box."""
import pathlib
import re
import struct
import sys
import xml.etree.ElementTree as ET


def png_size(path):
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def main():
    resources = pathlib.Path(sys.argv[1])
    errors = []
    qrc = ET.parse(resources / "qubrixel.qrc").getroot()
    listed = set()
    for res in qrc.iter("qresource"):
        if res.get("prefix") != "/icons":
            errors.append(f'resource prefix {res.get("prefix")}, expected /icons')
        for f in res.iter("file"):
            path = resources / f.text
            listed.add(path.resolve())
            alias = f.get("alias", "")
            if not path.is_file():
                errors.append(f"{f.text} is listed but missing")
                continue
            m = re.fullmatch(r"qubrixel-(\d+)\.png", alias)
            if m:
                n = int(m.group(1))
                if png_size(path) != (n, n):
                    errors.append(f"{f.text} is {png_size(path)}, alias {alias} says {n}x{n}")
                if f"/{n}x{n}/" not in f.text:
                    errors.append(f"{f.text} lies outside the {n}x{n} folder")
            elif alias != "qubrixel.svg":
                errors.append(f"unexpected alias {alias!r} for {f.text}")
    for png in sorted((resources / "icons" / "hicolor").glob("*/apps/qubrixel.png")):
        if png.resolve() not in listed:
            errors.append(f"{png.relative_to(resources)} is not in qubrixel.qrc")
    for svg in sorted((resources / "icons").glob("*.svg")):
        try:
            box = ET.parse(svg).getroot().get("viewBox", "").split()
        except ET.ParseError as e:
            errors.append(f"{svg.name} is not well-formed: {e}")
            continue
        if len(box) != 4 or box[2] != box[3]:
            errors.append(f"{svg.name} has no square viewBox")
    for e in errors:
        print(e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
