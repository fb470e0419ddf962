#!/usr/bin/env python3
"""The cost of the drawn wheel: wheels a second drawn as SVG, PNG and PDF (a batch of
N rows of report wheel into a folder), and a batch of N full reports printed to a PDF
with and without --wheel.

    python3 bench/wheel_cost.py build/app/zenithgram 1000

Each figure is the best of three runs, timed with the nanosecond clock; the batch's
dates run day by day from 1 January 1950.
"""
import datetime
import os
import subprocess
import sys
import tempfile
import time

RUNS = 3


def batch(folder, rows, report):
    path = os.path.join(folder, "rows.csv")
    day = datetime.date(1950, 1, 1)
    with open(path, "w") as out:
        out.write("date,name,report\n")
        for row in range(rows):
            out.write("%s,Person %d,%s\n" % (day + datetime.timedelta(days=row), row, report))
    return path


def best(command, cleanup):
    times = []
    for _ in range(RUNS):
        cleanup()
        start = time.perf_counter_ns()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        times.append((time.perf_counter_ns() - start) / 1e9)
    return min(times)


def main():
    binary, rows = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        wheels = os.path.join(folder, "wheels")
        rows_file = batch(folder, rows, "wheel")

        def no_wheels():
            subprocess.run(["rm", "-rf", wheels], check=True)
        for kind in ("svg", "png", "pdf"):
            seconds = best([binary, "-q", "--batch", rows_file, "--format", kind, "--output", wheels], no_wheels)
            size = sum(os.path.getsize(os.path.join(wheels, name)) for name in os.listdir(wheels)) / rows
            print("%-4s %5d wheels in %6.2f s: %6.0f wheels a second, %6.0f bytes each"
                  % (kind, rows, seconds, rows / seconds, size))
        pdf = os.path.join(folder, "out.pdf")
        rows_file = batch(folder, rows, "full")

        def no_pdf():
            if os.path.exists(pdf):
                os.remove(pdf)
        for extra in ([], ["--wheel"]):
            seconds = best([binary, "-q", "--batch", rows_file, "--printer", pdf, *extra], no_pdf)
            print("%-8s %5d full reports to a PDF in %6.2f s: %6.0f reports a second, %5.1f MB"
                  % (" ".join(extra) or "plain", rows, seconds, rows / seconds, os.path.getsize(pdf) / 1e6))


if __name__ == "__main__":
    main()
