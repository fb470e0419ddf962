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

from e2e_support import BINARY, FolderTest, main, pdf_pages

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


if __name__ == "__main__":
    main()
