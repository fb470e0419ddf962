#!/usr/bin/env python3
"""Fails when a source file includes from a folder its own folder may not use.

The table is the dependency direction of the code: a folder may include its own
headers and those of the folders listed for it (and, for the program's entry, of
everything those use).  A system library's header is included only in the one
folder that wraps that library.  A project header is included by its folder's
name ("core/english_text.h"), except one that stands beside the file including
it: a bare name that is another folder's header is found only through an include
path, and hides which folder is used.
"""
import pathlib
import re
import sys

MAY_USE = {
    "devices": set(),
    "modules": set(),
    "backends/posix": {"devices"},
    "backends/terminal": {"backends/posix", "devices"},
    "backends/headless": {"backends/terminal", "backends/posix", "devices"},
    "backends/printing": {"backends/printing/pdf", "backends/printing/paper", "modules",
                          "backends/posix", "devices"},
    "backends/printing/paper": {"devices"},
    "backends/printing/pdf": {"backends/printing/paper", "backends/posix", "devices"},
    "backends/printing/cups": {"backends/printing", "modules", "backends/posix", "devices"},
    "backends/drawing": {"modules", "devices"},
    "sky": {"astro", "modules", "devices"},
    "zones": set(),
    "atlas": {"modules"},
    "ui": {"devices"},
    "astro": set(),
    "numbers": set(),
    "report": {"astro", "numbers", "ui", "devices"},
    "reading": {"astro", "numbers", "ui", "devices"},
    "wheel": {"astro", "numbers"},
    "session": {"astro", "numbers", "report", "reading", "ui", "zones", "atlas",
                "devices"},
    # app/batch uses app/core, app/ uses both, app/core neither.
    "app/core": {"backends/printing/paper", "backends/posix", "devices"},
    "app/batch": {"app/core", "session", "backends/printing", "backends/drawing", "backends/posix",
                  "sky", "wheel", "zones", "atlas", "numbers", "devices"},
    "app": {"app/core", "app/batch", "session", "backends/terminal", "backends/headless",
            "backends/printing", "backends/posix", "sky", "devices"},
}
# The system libraries and the one folder that may include each.
LIBRARY_HEADERS = [
    (re.compile(r"^(n?curses|ncursesw/|term\.h)"), "backends/terminal"),
    (re.compile(r"^cups/"), "backends/printing/cups"),
    (re.compile(r"^libdeflate\.h"), "backends/printing/pdf"),
    (re.compile(r"^swephexp\.h|^sweph"), "sky"),
    (re.compile(r"^cairo"), "backends/drawing"),
    (re.compile(r"^geonames\.h|^glib|^gio/"), "atlas"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path, top):
    """The folder name of the table: "app/batch", "backends/printing/pdf", "report"."""
    parts = path.relative_to(top).parent.parts
    return "/".join(parts if parts[0] == "app" else parts[1:])


def directory_of(folder, top):
    """The directory of a folder of the table: app/ and app/*/ at the top, the rest in src/."""
    return top / folder if folder.startswith("app") else top / "src" / folder


def header_folder(header):
    """The folder of a quoted project header named with its folder, or None for a bare name."""
    folder = header.rsplit("/", 1)[0] if "/" in header else None
    if folder is not None and folder.split("/")[0] in ("batch", "core"):
        return "app/" + folder
    return folder


def folders_holding(name, top):
    """The folders of the table that hold a header of that bare name."""
    return sorted(folder for folder in MAY_USE if (directory_of(folder, top) / name).is_file())


def everything_used_by(folder):
    """The folder's own entries and, for the program's entry, all that those use."""
    allowed, waiting = {folder}, [folder]
    while waiting:
        for used in MAY_USE[waiting.pop()]:
            if used not in allowed:
                allowed.add(used)
                if folder.startswith("app"):
                    waiting.append(used)
    return allowed


def problems(path, top):
    own = folder_of(path, top)
    allowed = everything_used_by(own)
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        kind, header = match.groups()
        where = f"{path.relative_to(top)}:{number}"
        for pattern, home in LIBRARY_HEADERS:
            if kind == "<" and pattern.match(header) and own != home:
                yield f"{where}: only {home}/ may include the library header <{header}>"
        folder = header_folder(header) if kind == '"' else None
        if kind == '"' and folder is None and not (path.parent / header).is_file():
            for other in folders_holding(header, top):
                yield f"{where}: {header} is {other}/{header}: name its folder in the include"
                folder = other
        if folder in MAY_USE and folder not in allowed:
            yield f"{where}: {own}/ may not include {header} (it may use: {', '.join(sorted(allowed))})"


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    files = sorted(p for folder in ("src", "app") for p in (top / folder).rglob("*")
                   if p.suffix in (".h", ".cpp"))
    if not files:
        print(f"no source files under {top}/src or {top}/app")
        return 1
    unknown = sorted({folder_of(p, top) for p in files} - MAY_USE.keys())
    found = [f"{folder}/: a folder the table does not name" for folder in unknown]
    found += [problem for path in files if folder_of(path, top) in MAY_USE
              for problem in problems(path, top)]
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} include(s) against the dependency direction")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
