#!/usr/bin/env python3
"""Runs the built program on one key script and compares the printer bytes with
the stored printout, byte for byte.

    check_printout.py BINARY FOLDER CASE               compare FOLDER/CASE.printout
    check_printout.py BINARY FOLDER CASE --regenerate  store the bytes instead

A key script (FOLDER/CASE.keys) holds the keystrokes of one whole session exactly
as typed: a line end is the Enter key, and a field that is full (the four digits
of the year, two of the month or the day, a Y/N answer, the menu choice, thirty
letters of a name) needs none.  The run is headless: no terminal is needed.
A case may also have FOLDER/CASE.args: more arguments of the program, one a line
(for example --sky and true); a case of the forms without the dialogue has its
arguments alone (--birth ... --report full) and no key script.
"""
import difflib
import os
import re
import subprocess
import sys
import tempfile

TIMEOUT_SECONDS = 60
SHOWN_DIFF_LINES = 40


def case_arguments(keys):
    """The arguments of the case's .args file beside its key script, if it has one."""
    arguments = os.path.splitext(keys)[0] + ".args"
    if not os.path.exists(arguments):
        return []
    with open(arguments, encoding="utf-8") as lines:
        return [line.rstrip("\n") for line in lines if line.strip()]


def printed_bytes(binary, keys):
    """The printer bytes of one headless session, or exits with its complaint."""
    with tempfile.TemporaryDirectory() as scratch:
        printout = os.path.join(scratch, "printout")
        keyed = ["--keys", keys] if os.path.exists(keys) else []
        command = [binary] + keyed + ["--printer", printout] + case_arguments(keys)
        result = subprocess.run(command, cwd=scratch,
                                capture_output=True, timeout=TIMEOUT_SECONDS,
                                stdin=subprocess.DEVNULL)
        # The line that says where the reports went is the only one expected.
        summary = rb"zenithgram: \d+ reports? printed to %s\n" % re.escape(printout.encode())
        if result.returncode != 0 or (result.stderr and not re.fullmatch(summary, result.stderr)):
            sys.exit("%s ended with status %d: %s" % (keys, result.returncode,
                                                      result.stderr.decode(errors="replace")))
        with open(printout, "rb") as paper:
            return paper.read()


def visible_lines(data):
    """The bytes as lines, with CR and form feed shown, for a readable diff."""
    text = data.decode("latin-1").replace("\r", "\\r").replace("\f", "\\f")
    return text.split("\n")


def first_difference(expected, actual):
    """The offset of the first byte that differs."""
    for offset, (want, got) in enumerate(zip(expected, actual)):
        if want != got:
            return offset
    return min(len(expected), len(actual))


def main(binary, folder, case, regenerate=False):
    stored = os.path.join(folder, case + ".printout")
    actual = printed_bytes(binary, os.path.join(folder, case + ".keys"))
    if regenerate:
        with open(stored, "wb") as out:
            out.write(actual)
        return 0
    with open(stored, "rb") as golden:
        expected = golden.read()
    if actual == expected:
        return 0
    print("%s: the printout differs from %s at byte %d (%d bytes stored, %d printed)"
          % (case, stored, first_difference(expected, actual), len(expected), len(actual)))
    diff = list(difflib.unified_diff(visible_lines(expected), visible_lines(actual),
                                     "stored", "printed", lineterm=""))
    print("\n".join(diff[:SHOWN_DIFF_LINES]))
    print("If the change is intended: scripts/regenerate-golden.sh, review the diff, commit it.")
    return 1


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or (len(sys.argv) == 5 and sys.argv[4] != "--regenerate"):
        sys.exit(__doc__)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3],
                  regenerate=len(sys.argv) == 5))
