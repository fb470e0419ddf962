#!/usr/bin/env python3
"""A PDF batch killed with SIGKILL at many points, then resumed as the next run
advises: the PDF goes on from its last whole update, and ends as a sound PDF with
the pages of a batch that was never stopped."""
import os
import re
import signal
import subprocess
import sys
import time

from e2e_support import BINARY, FolderTest, main, pdf_pages, signal_when

TIMEOUT = 60
ROWS = 16
KILLS = 24
ADVICE = re.compile(r"give the same command with --from-row (\d+)")


def people(path):
    with open(path, "w", encoding="utf-8") as out:
        out.write("date,name,report\n")
        for n in range(1, ROWS + 1):
            out.write("19%02d-03-05,row %d,%s\n" % (n, n, "full" if n % 2 else "chart"))


def run(arguments, cwd):
    return subprocess.run([BINARY, *arguments], cwd=cwd, capture_output=True, timeout=TIMEOUT)


def page_contents(pdf, folder):
    """Each page's content stream, decompressed, in page order."""
    plain = os.path.join(folder, "plain.pdf")
    subprocess.run(["qpdf", "--qdf", "--stream-data=uncompress", "--object-streams=disable", pdf, plain],
                   check=True)
    with open(plain, "rb") as f:
        text = f.read()
    return re.findall(rb"%% Contents for page \d+\n.*?\nstream\n(.*?)endstream", text, re.S)


class KilledPdfBatchTest(FolderTest):
    def test_a_resumed_run_goes_on_from_the_last_whole_update(self):
        people(os.path.join(self.path, "people.csv"))
        whole = os.path.join(self.path, "whole.pdf")
        started = time.monotonic()
        self.assertEqual(run(["--batch", "people.csv", "--printer", whole], self.path).returncode, 0)
        length = time.monotonic() - started
        expected = page_contents(whole, self.path)
        self.assertEqual(len(expected), pdf_pages(whole))
        torn = strays = 0
        for kill in range(KILLS):
            with self.subTest(kill=kill):
                folder = os.path.join(self.path, "kill-%d" % kill)
                os.mkdir(folder)
                os.link(os.path.join(self.path, "people.csv"), os.path.join(folder, "people.csv"))
                program = subprocess.Popen([BINARY, "--batch", "people.csv", "--printer", "o.pdf"],
                                           cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                time.sleep(length * (kill + 0.5) / KILLS)
                program.send_signal(signal.SIGKILL)
                program.wait(timeout=TIMEOUT)
                pdf = os.path.join(folder, "o.pdf")
                # The next run on that PDF says which row goes on after its last whole report.
                arguments = ["--batch", "people.csv", "--printer", "o.pdf"]
                result = run(arguments + ["--from-row", "2"] if os.path.exists(pdf) else arguments, folder)
                advice = ADVICE.search(result.stderr.decode())
                if result.returncode == 2 and advice:
                    result = run(arguments + ["--from-row", advice.group(1)], folder)
                said = result.stderr.decode()
                torn += "after cutting off" in said
                if "nothing to go on with" not in said:
                    self.assertEqual(result.returncode, 0, said)
                check = subprocess.run(["qpdf", "--check", pdf], capture_output=True)
                self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
                self.assertEqual(pdf_pages(pdf), len(expected))
                self.assertEqual(page_contents(pdf, folder), expected)
                os.remove(os.path.join(folder, "plain.pdf"))
                # A killed run's lock file stays, as may the hidden temporary file of a
                # first report it was writing; nothing else.
                left = set(os.listdir(folder))
                strays += sum(name.startswith(".o.pdf.") for name in left)
                self.assertLessEqual({name for name in left if not name.startswith(".o.pdf.")},
                                     {"people.csv", "o.pdf", "o.pdf.lock"})
        print("%d of %d kills left an unfinished update, %d a temporary file" % (torn, KILLS, strays),
              file=sys.stderr)


def ends_an_update(pdf):
    try:
        with open(pdf, "rb") as f:
            f.seek(-6, os.SEEK_END)
            return f.read() == b"%%EOF\n"
    except OSError:
        return True


class KilledInAGroupTest(FolderTest):
    """A batch long enough to write its PDF in groups of many updates, killed with
    SIGKILL as the file grows (in the middle of a group's write, or between two):
    the next run cuts off the one update that was torn, if any, keeps the whole
    ones before it, and goes on to the pages of a batch never stopped."""

    def test_a_resumed_run_goes_on_after_the_whole_updates_of_a_group(self):
        with open(os.path.join(self.path, "people.csv"), "w", encoding="utf-8") as out:
            out.write("date,name,report\n")
            for n in range(1, 401):
                out.write("19%02d-%02d-05,row %d,full\n" % (n % 100, n % 12 + 1, n))
        whole = os.path.join(self.path, "whole.pdf")
        self.assertEqual(run(["--batch", "people.csv", "--printer", whole], self.path).returncode, 0)
        expected = page_contents(whole, self.path)
        pdf = os.path.join(self.path, "o.pdf")
        arguments = ["--jobs", "2", "--batch", "people.csv", "--printer", "o.pdf"]
        torn = 0
        for grown in (1, 300 << 10, 700 << 10, 1500 << 10, 2200 << 10):
            with self.subTest(grown=grown):
                for leftover in (pdf, pdf + ".lock"):
                    if os.path.exists(leftover):
                        os.remove(leftover)
                # Past that size, the moment the file does not end an update: a group
                # is being written.
                signal_when(self, arguments,
                            lambda program: os.path.exists(pdf) and os.path.getsize(pdf) >= grown
                            and not ends_an_update(pdf), signal.SIGKILL, TIMEOUT, cwd=self.path)
                if not os.path.exists(pdf):
                    continue  # killed before the first group went in
                # The first run on the PDF cuts off a torn update, even when it then
                # only names the row to go on from.
                result = run(arguments + ["--from-row", "2"], self.path)
                torn += "after cutting off" in result.stderr.decode()
                advice = ADVICE.search(result.stderr.decode())
                if result.returncode == 2 and advice:
                    result = run(arguments + ["--from-row", advice.group(1)], self.path)
                said = result.stderr.decode()
                if "nothing to go on with" not in said:
                    self.assertEqual(result.returncode, 0, said)
                check = subprocess.run(["qpdf", "--check", pdf], capture_output=True)
                self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
                self.assertEqual(page_contents(pdf, self.path), expected)
        print("%d of 5 kills left an unfinished update" % torn, file=sys.stderr)


if __name__ == "__main__":
    main()
