#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the help file: well-formed XHTML, every internal link lands on an anchor, every
section is listed in the contents at the top, in the page's order and by its heading, a table's
header row stands in its <thead> (a screen reader reads each cell after it), and nothing refers to
a file beside it (the installer copies this one file only). With a second path, also checks that
the built copy is current."""
import sys
import xml.etree.ElementTree as ET

XHTML = "{http://www.w3.org/1999/xhtml}"
# Elements that would pull in another file or run code; the help viewer shows neither.
FORBIDDEN = {"img", "script", "link", "object", "embed", "iframe", "svg", "frame", "applet"}


def local(tag):
    return tag[len(XHTML):] if tag.startswith(XHTML) else tag


def check(path):
    errors = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return [f"not well-formed XML: {e}"]
    if root.tag != XHTML + "html":
        errors.append(f"root element is {root.tag}, expected html in the XHTML namespace")

    anchors = {}
    hrefs = []
    section_anchors = []
    section_titles = []
    for el in root.iter():
        tag = local(el.tag)
        if tag in FORBIDDEN:
            errors.append(f"<{tag}> refers to another file or runs code")
        if "src" in el.attrib:
            errors.append(f"<{tag} src=...> refers to another file")
        ident, name = el.get("id"), el.get("name")
        if ident and name and ident != name:
            errors.append(f'anchor with id="{ident}" and name="{name}" differ')
        for key in {ident, name} - {None}:
            if key in anchors and anchors[key] is not el:
                errors.append(f'anchor "{key}" defined twice')
            anchors[key] = el
        if tag == "a" and "href" in el.attrib:
            hrefs.append(el.get("href"))
        if tag == "h2":
            inner = [a for a in el.iter() if local(a.tag) == "a" and a.get("name")]
            if not inner:
                errors.append(f'section "{"".join(el.itertext()).strip()}" has no anchor')
            section_anchors += [a.get("name") for a in inner]
            section_titles += ["".join(el.itertext()).strip()] * len(inner)
        if tag == "table":
            for row in el:
                if local(row.tag) == "tr" and any(local(c.tag) == "th" for c in row):
                    errors.append("a table's header row stands outside <thead>: "
                                  + " | ".join("".join(c.itertext()).strip() for c in row))

    for href in hrefs:
        if href.startswith("#"):
            if href[1:] not in anchors:
                errors.append(f'link "{href}" has no matching anchor')
        elif not href.startswith(("http://", "https://", "mailto:")):
            errors.append(f'link "{href}" refers to another file')

    # The contents are the first list of the page.
    contents = next((el for el in root.iter() if local(el.tag) in ("ol", "ul")), None)
    listed = []
    if contents is not None:
        listed = [(a.get("href", "")[1:], "".join(a.itertext()).strip())
                  for a in contents.iter() if local(a.tag) == "a"]
    listed_names = [name for name, _ in listed]
    for name in section_anchors:
        if name not in listed_names:
            errors.append(f'section "{name}" is missing from the contents')
    sections = list(zip(section_anchors, section_titles))
    if [s for s in sections if s[0] in listed_names] != [e for e in listed
                                                          if e[0] in section_anchors]:
        errors.append("the contents do not list the sections in the page's order by their "
                      f"headings: {listed} against {sections}")
    return errors


def main():
    source = sys.argv[1]
    errors = check(source)
    if len(sys.argv) > 2:
        with open(source, "rb") as a, open(sys.argv[2], "rb") as b:
            if a.read() != b.read():
                errors.append(f"{sys.argv[2]} differs from {source}")
    for e in errors:
        print(f"{source}: {e}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
