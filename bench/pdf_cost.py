#!/usr/bin/env python3
"""The cost of printing to a PDF: runs the program headless for N full reports (option 1,
each answered "Y" to another horoscope) to a PDF, and gives the time, the bytes the run
wrote (passed to write(), and sent to storage), and the size of the file.

    python3 bench/pdf_cost.py build/app/zenithgram 10 100 500

A report's cost should not grow with the reports before it: the time for 500 stays
close to 50 times the time for 10.  Each count runs three times; the median is shown.
"""
import os
import subprocess
import sys
import tempfile
import time

HOROSCOPE = "x55\r3\r5\rYann\rY1 "
RUNS = 3


def io_counters():
    """This process's I/O so far, its waited-for children's included."""
    with open("/proc/self/io") as io:
        return {key: int(value) for key, value in (line.split(": ") for line in io)}


def run(binary, reports, folder):
    keys = os.path.join(folder, "keys")
    with open(keys, "w") as script:
        script.write("Y".join([HOROSCOPE] * reports) + "Nk")
    pdf = os.path.join(folder, "run.pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    before, start = io_counters(), time.monotonic()
    subprocess.run([binary, "--keys", keys, "--printer", pdf], check=True,
                   stdout=subprocess.DEVNULL)
    elapsed, after = time.monotonic() - start, io_counters()
    return (elapsed, after["wchar"] - before["wchar"],
            after["write_bytes"] - before["write_bytes"], os.path.getsize(pdf), pdf)


def main():
    binary, counts = sys.argv[1], [int(count) for count in sys.argv[2:]] or [10, 100, 500]
    print(f"{'reports':>8} {'seconds':>9} {'written':>12} {'to storage':>12} {'file':>10}")
    with tempfile.TemporaryDirectory(dir=os.getcwd()) as folder:
        for reports in counts:
            runs = sorted(run(binary, reports, folder) for _ in range(RUNS))
            elapsed, written, stored, size, pdf = runs[RUNS // 2]
            subprocess.run(["qpdf", "--check", pdf], check=True, stdout=subprocess.DEVNULL)
            print(f"{reports:>8} {elapsed:>9.3f} {written:>12,} {stored:>12,} {size:>10,}")


if __name__ == "__main__":
    main()
