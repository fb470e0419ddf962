"""Which rows of the 80 x 25 screen the sessions of the golden and e2e tests ever
use: every session runs headless with a screen log, and each row of each snapshot
is counted when anything but blanks stands in it.

    python3 scripts/measure_screen_rows.py build/app/zenithgram
"""
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
ROWS = 25
HOROSCOPE_START = "x55\r3\r5\rYann\rY"
# The e2e sessions: the on-screen reading, a printed chart, a year typed wrong
# and mended with Backspace and a cursor key, a year out of range, a wrong month.
E2E_SESSIONS = {
    "on-screen reading": HOROSCOPE_START + "5  Nk",
    "printed chart": HOROSCOPE_START + "2 Nk",
    "mended year": "x7\x7f55\x1b[A\r3\r5\rYann\rY5  Nk",
    "year out of range": "x1899\r55\r3\r5\rYann\rY2 Nk",
    "every option": HOROSCOPE_START + "1 Y" + "x55\r3\r5\rA\rY3 Y" + "x55\r3\r5\rB\rY4 Nk",
}


def snapshots(binary, keys, folder):
    script, log = os.path.join(folder, "keys"), os.path.join(folder, "log")
    with open(script, "wb") as out:
        out.write(keys.encode("latin-1"))
    if os.path.exists(log):
        os.remove(log)
    subprocess.run([binary, "--keys", script, "--screen-log", log, "--printer", os.path.join(folder, "p")],
                   capture_output=True, timeout=60)
    with open(log, encoding="utf-8") as text:
        lines = text.read().split("\n")
    return [lines[start:start + ROWS] for start in range(0, len(lines) - ROWS, ROWS + 1)]


def main():
    binary = sys.argv[1]
    sessions = dict(E2E_SESSIONS)
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "golden", "*.keys"))):
        with open(path, encoding="latin-1") as keys:
            sessions[os.path.basename(path)] = keys.read()
    used = [0] * ROWS
    total = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, keys in sessions.items():
            shots = snapshots(binary, keys, folder)
            total += len(shots)
            rows = sorted({row + 1 for shot in shots for row in range(ROWS) if shot[row].strip()})
            print("%-45s %3d snapshots, rows used: %s" % (name, len(shots), rows))
            for shot in shots:
                for row in range(ROWS):
                    used[row] += bool(shot[row].strip())
    print("%d snapshots in all; snapshots with something in each row:" % total)
    print("  " + ", ".join("%d: %d" % (row + 1, count) for row, count in enumerate(used)))


if __name__ == "__main__":
    main()
