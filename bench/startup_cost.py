#!/usr/bin/env python3
"""What one run of the program costs as a whole process, against a trivial C++
program: `--version`, a headless option-1 session printing to a file, and one
printing to a PDF.  The commands are run in turn, RUNS times each, and the median
wall time of each is printed with its peak resident set size (GNU time) and the number of
shared libraries the run mapped.

    python3 bench/startup_cost.py build/app/zenithgram [RUNS]
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

# Title key, 5 March 1955, the name ann, option 1 (every printed report), the
# printer-ready key, no to another horoscope, the key of the closing screen.
FULL_REPORT_KEYS = b"x55\r3\r5\rYann\rY1 Nk"
HELLO = '#include <iostream>\nint main() { std::cout << "hello" << std::endl; }\n'


def build_hello(folder):
    source = os.path.join(folder, "hello.cpp")
    with open(source, "w") as out:
        out.write(HELLO)
    binary = os.path.join(folder, "hello")
    subprocess.run(["g++", "-O2", source, "-o", binary], check=True)
    return binary


def run_once(command, quiet):
    """Wall time in milliseconds of one run, from the spawn to the end of the wait."""
    actions = [(os.POSIX_SPAWN_DUP2, quiet, 0), (os.POSIX_SPAWN_DUP2, quiet, 1)]
    start = time.perf_counter()
    pid = os.posix_spawn(command[0], command, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s ended with status %d" % (" ".join(command), os.waitstatus_to_exitcode(status)))
    return elapsed


def peak_rss(command):
    """The peak resident set size in kB, as GNU time measures it (the largest of five
    runs); a spawn from this process would count the interpreter's memory too."""
    peaks = []
    for _ in range(5):
        result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
        peaks.append(int(result.stderr.split()[-1]))
    return max(peaks)


def mapped_libraries(command):
    """The shared libraries the dynamic loader mapped for the command."""
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True,
                            env=dict(os.environ, LD_DEBUG="files"))
    return sorted(set(re.findall(rb"file=(\S+) \[0\];  generating link map", result.stderr)))


def main():
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as folder:
        keys = os.path.join(folder, "keys")
        with open(keys, "wb") as out:
            out.write(FULL_REPORT_KEYS)
        commands = {
            "hello-world": [build_hello(folder)],
            "--version": [program, "--version"],
            "session to a file": [program, "--keys", keys, "--printer", os.path.join(folder, "out.txt")],
            "session to a PDF": [program, "--keys", keys, "--printer", os.path.join(folder, "out.pdf")],
        }
        times = {name: [] for name in commands}
        quiet = os.open(os.devnull, os.O_RDWR)
        for _ in range(runs):
            for name, command in commands.items():
                times[name].append(run_once(command, quiet))
        baseline = statistics.median(times["hello-world"])
        print("%-20s %10s %8s %10s %10s" % ("", "median ms", "x hello", "peak kB", "libraries"))
        for name, command in commands.items():
            median = statistics.median(times[name])
            print("%-20s %10.2f %8.2f %10d %10d" % (name, median, median / baseline, peak_rss(command),
                                                  len(mapped_libraries(command))))


if __name__ == "__main__":
    main()
