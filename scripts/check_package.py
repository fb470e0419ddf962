#!/usr/bin/env python3
"""Checks the Debian package that scripts/package.sh made: its name and fields,
the run-time dependencies it declares, that it holds the program, the run-time
modules, the manual page, the changelog and the bash completion and nothing else,
that lintian finds no error or warning in it, and that the program it holds runs
from where the package puts it (the true sky needs its module found beside it).

    python3 scripts/check_package.py zenithgram_VERSION_ARCH.deb
"""
import os
import re
import subprocess
import sys
import tempfile

# The files of the package, as paths below the root; the module folder may have
# the architecture's folder in it.
EXPECTED_FILES = {
    "program": re.compile(r"usr/bin/zenithgram"),
    "CUPS module": re.compile(r"usr/lib/(?:[^/]+/)?zenithgram/zenithgram-cups\.so"),
    "sky module": re.compile(r"usr/lib/(?:[^/]+/)?zenithgram/zenithgram-sky\.so"),
    "atlas module": re.compile(r"usr/lib/(?:[^/]+/)?zenithgram/zenithgram-atlas\.so"),
    "drawing module": re.compile(r"usr/lib/(?:[^/]+/)?zenithgram/zenithgram-drawing\.so"),
    "copyright file": re.compile(r"usr/share/doc/zenithgram/copyright"),
    "changelog": re.compile(r"usr/share/doc/zenithgram/changelog\.gz"),
    "manual page": re.compile(r"usr/share/man/man1/zenithgram\.1\.gz"),
    "bash completion": re.compile(r"usr/share/bash-completion/completions/zenithgram"),
}
# Debian packages every run or destination needs.
EXPECTED_DEPENDENCIES = ["libc6", "libstdc++6", "libncursesw6", "libdeflate0", "libcups2", "libswe2.0",
                         "tzdata", "libgeonames0", "libcairo2"]
# The Swiss Ephemeris's files, without which the true sky is the analytical one.
EXPECTED_RECOMMENDATIONS = ["swe-basic-data"]
# Title key, 5 March 1955, the name ann, option 2 (the star chart), the
# printer-ready key, no to another horoscope, the key of the closing screen.
STAR_CHART_KEYS = b"x55\r3\r5\rYann\rY2 Nk"


def dpkg_deb(*arguments):
    return subprocess.run(["dpkg-deb", *arguments], check=True, capture_output=True,
                          text=True).stdout


def field_problems(package):
    name = os.path.basename(package)
    fields = {field: dpkg_deb("-f", package, field).strip()
              for field in ("Package", "Version", "Architecture", "Depends", "Recommends")}
    if fields["Package"] != "zenithgram":
        yield "the package is called %r" % fields["Package"]
    expected_name = "zenithgram_%s_%s.deb" % (fields["Version"], fields["Architecture"])
    if name != expected_name:
        yield "the file is called %s, not %s" % (name, expected_name)
    declared = {re.split(r"[ (]", item.strip())[0] for item in fields["Depends"].split(",")}
    for dependency in EXPECTED_DEPENDENCIES:
        if dependency not in declared:
            yield "no dependency on %s (Depends: %s)" % (dependency, fields["Depends"])
    recommended = {re.split(r"[ (]", item.strip())[0] for item in fields["Recommends"].split(",")}
    for recommendation in EXPECTED_RECOMMENDATIONS:
        if recommendation not in recommended:
            yield "no recommendation of %s (Recommends: %s)" % (recommendation,
                                                               fields["Recommends"])


def content_problems(package):
    """Every regular file must be one of the expected ones, and each must be there."""
    listing = dpkg_deb("-c", package).splitlines()
    files = [line.split()[-1].removeprefix("./") for line in listing if line.startswith("-")]
    for path in files:
        if not any(pattern.fullmatch(path) for pattern in EXPECTED_FILES.values()):
            yield "the package holds %s, which it should not" % path
    for what, pattern in EXPECTED_FILES.items():
        if not any(pattern.fullmatch(path) for path in files):
            yield "the package has no %s" % what


def lintian_problems(package):
    """Lintian's errors and warnings, a problem each (its notes for information are
    not problems: the readings' texts keep their old spellings)."""
    result = subprocess.run(["lintian", "--fail-on", "error,warning", package], capture_output=True,
                            text=True)
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    yield from ("lintian: " + tag for tag in tags)
    if result.returncode != 0 and not tags:
        yield "lintian failed: %s" % (result.stderr.strip() or result.stdout.strip())


def run_problems(package):
    """The unpacked program prints its version, makes a PDF and finds the sky module."""
    with tempfile.TemporaryDirectory() as root:
        dpkg_deb("-x", package, root)
        program = os.path.join(root, "usr", "bin", "zenithgram")
        version = subprocess.run([program, "--version"], capture_output=True, text=True)
        if version.returncode != 0 or not version.stdout.startswith("zenithgram "):
            yield "--version of the packaged program: %r %r" % (version.stdout, version.stderr)
        pdf = os.path.join(root, "chart.pdf")
        chart = subprocess.run([program, "--keys", "-", "--printer", pdf], input=STAR_CHART_KEYS,
                               capture_output=True)
        if chart.returncode != 0:
            yield "the packaged program could not print a PDF: %s" % chart.stderr.decode()
        elif not open(pdf, "rb").read().startswith(b"%PDF-"):
            yield "the packaged program's PDF is no PDF"
        # The true sky needs the sky module found beside the program.
        sky = subprocess.run([program, "--sky", "true", "--birth", "1969-07-20", "--name", "",
                              "--report", "screen"], capture_output=True)
        if sky.returncode != 0 or b"Your Sun Sign is Cancer" not in sky.stdout:
            yield "the packaged program could not use the true sky: %s" % sky.stderr.decode()


def main():
    package = sys.argv[1]
    problems = [*field_problems(package), *content_problems(package), *lintian_problems(package),
                *run_problems(package)]
    for problem in problems:
        print("%s: %s" % (os.path.basename(package), problem))
    if not problems:
        print("%s: fields, dependencies, contents, lintian and the packaged program are as they should be"
              % os.path.basename(package))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
