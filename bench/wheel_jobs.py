#!/usr/bin/env python3
"""Drawn wheels over several workers: N full reports to a PDF with --wheel, and N
rows of report wheel into a folder as SVG and as PNG, for each number of workers,
timed with /usr/bin/time -v (elapsed and peak memory).  Given several builds, each
figure is taken of each build in turn, so that a busy moment of the machine falls
on all of them alike; every figure is the median of the rounds.

    python3 bench/wheel_jobs.py [--rounds 3] [--jobs 1,4,8,15] [--rows 1000,5000]
                                BINARY [BINARY ...]

The batch's dates run day by day from 1 January 1950; the PDF takes every count of
rows, the folders the first.
"""
import argparse
import datetime
import os
import re
import shutil
import statistics
import subprocess
import tempfile

ELAPSED = re.compile(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (?:(\d+):)?(\d+):([\d.]+)")
PEAK = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")


def batch(folder, rows, report):
    path = os.path.join(folder, "%s-%d.csv" % (report, rows))
    day = datetime.date(1950, 1, 1)
    with open(path, "w", encoding="ascii") as out:
        out.write("date,name,report\n")
        for row in range(rows):
            out.write("%s,Person %d,%s\n" % (day + datetime.timedelta(days=row), row, report))
    return path


def timed(command, where):
    """Seconds and peak MB of one run, its output removed before."""
    if os.path.isdir(where):
        shutil.rmtree(where)
    elif os.path.exists(where):
        os.remove(where)
    result = subprocess.run(["/usr/bin/time", "-v", *command], capture_output=True, text=True,
                            check=True)
    hours, minutes, seconds = ELAPSED.search(result.stderr).groups()
    elapsed = int(hours or 0) * 3600 + int(minutes) * 60 + float(seconds)
    return elapsed, int(PEAK.search(result.stderr).group(1)) / 1024


def load():
    with open("/proc/loadavg", encoding="ascii") as average:
        return " ".join(average.read().split()[:3])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--jobs", default="1,4,8,15")
    parser.add_argument("--rows", default="1000,5000")
    parser.add_argument("binaries", nargs="+")
    arguments = parser.parse_args()
    jobs = arguments.jobs.split(",")
    counts = [int(rows) for rows in arguments.rows.split(",")]
    binaries = [os.path.abspath(binary) for binary in arguments.binaries]
    with tempfile.TemporaryDirectory() as folder:
        pdf, wheels = os.path.join(folder, "out.pdf"), os.path.join(folder, "wheels")
        cases = [("%d full --wheel to a PDF" % rows,
                  ["--batch", batch(folder, rows, "full"), "--wheel", "--printer", pdf], pdf)
                 for rows in counts]
        cases += [("%d wheel rows, %s" % (counts[0], kind),
                   ["--batch", batch(folder, counts[0], "wheel"), "--format", kind, "--output",
                    wheels], wheels) for kind in ("svg", "png")]
        figures = {}
        print("load average before: %s" % load())
        for round_ in range(arguments.rounds):
            for name, command, where in cases:
                for workers in jobs:
                    for binary in binaries:
                        figure = timed([binary, "-q", "--jobs", workers, *command], where)
                        figures.setdefault((name, workers, binary), []).append(figure)
            print("load average after round %d: %s" % (round_ + 1, load()))
        for (name, workers, binary), runs in figures.items():
            print("%-32s --jobs %-3s %s: %s; median %.2f s, %.1f MB"
                  % (name, workers, binary,
                     " ".join("%.2f s/%.1f MB" % run for run in runs),
                     statistics.median(run[0] for run in runs),
                     statistics.median(run[1] for run in runs)))


if __name__ == "__main__":
    main()
