#!/usr/bin/env python3
"""Fails when a source file includes from a folder its own folder may not use.

The table is the dependency direction of the code: a folder may include its own
headers and those of the folders listed for it, and the system libraries of the
back-ends (ncursesw, zlib, libcups) only from src/backends.
"""
import pathlib
import re
import sys

MAY_USE = {
    "devices": set(),
    "backends": {"devices"},
    "ui": {"devices"},
    "astro": set(),
    "report": {"astro", "ui", "devices"},
    "reading": {"astro", "report", "ui", "devices"},
    "session": {"astro", "report", "reading", "ui", "devices"},
    "app": {"session", "backends", "devices"},
}
BACKEND_LIBRARIES = re.compile(r"^(n?curses|ncursesw/|term\.h|cups/|zlib\.h)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path, top):
    parts = path.relative_to(top).parts
    return parts[0] if parts[0] == "app" else parts[1]


def problems(path, top):
    own = folder_of(path, top)
    allowed = MAY_USE[own] | {own}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        kind, header = match.groups()
        where = f"{path.relative_to(top)}:{number}"
        if kind == "<" and BACKEND_LIBRARIES.match(header) and own != "backends":
            yield f"{where}: {own}/ may not include the back-end library header <{header}>"
        first = header.split("/")[0]
        if kind == '"' and "/" in header and first in MAY_USE and first not in allowed:
            yield f"{where}: {own}/ may not include {header} (it may use: {', '.join(sorted(allowed))})"


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    files = sorted(p for folder in ("src", "app") for p in (top / folder).rglob("*")
                   if p.suffix in (".h", ".cpp"))
    found = [problem for path in files for problem in problems(path, top)]
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} include(s) against the dependency direction")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
