"""Several runs appending to one text file that cannot grow past a size, as on a
disk that fills: the file holds whole reports only (each run writes its reports
in groups, under the file's lock), and every report a run calls printed is in
it, once."""
import os
import re
import subprocess

from e2e_support import BINARY, FolderTest, file_size_limit, main

TIMEOUT = 120
# A race needs repeating to be seen; the count is fixed and small.
ROUNDS = 5
WRITERS = (2, 4)
ROWS = 300  # 2 runs of 300 option-1 reports of 11 kB each overfill 2 MB
# The size no run can write the file past: a file-size limit of every run, which
# fails a write past it as a full disk fails one (and needs no mount).
FILE_LIMIT = 2 * 1024 * 1024
REFERENCE_NAME = b"W0R000"


def claimed(result):
    """How many reports a run says it printed."""
    if result.returncode == 0:
        return ROWS
    errors = " ".join(result.stderr.decode().split())
    match = re.search(r"complete before it: (\d+) reports? (?:printed|appended) to", errors)
    return int(match.group(1)) if match else 0


class ConcurrentTextFileTest(FolderTest):
    def reference(self):
        """One report, as every row prints it but for the name."""
        out = os.path.join(self.path, "reference.txt")
        result = subprocess.run([BINARY, "--birth", "1955-03-05", "--name", REFERENCE_NAME.decode(),
                                 "--report", "full", "--printer", out], capture_output=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(out, "rb") as f:
            return f.read()

    def batch(self, writer):
        path = os.path.join(self.path, "w%d.csv" % writer)
        with open(path, "w") as out:
            out.write("date,name,report\n")
            for row in range(ROWS):
                out.write("1955-03-05,W%dR%03d,full\n" % (writer, row))
        return path

    def names_in(self, printout, reference):
        """The names of the whole reports the printout is made of; fails on any other byte."""
        names = []
        at = reference.index(REFERENCE_NAME)
        for start in range(0, len(printout), len(reference)):
            report = printout[start:start + len(reference)]
            name = report[at:at + len(REFERENCE_NAME)]
            self.assertEqual(report, reference.replace(REFERENCE_NAME, name), "a broken report")
            names.append(name.decode())
        return names

    def test_runs_filling_the_file_lose_no_report_of_another(self):
        reference = self.reference()
        for writers in WRITERS:
            for round_number in range(ROUNDS):
                with self.subTest(writers=writers, round=round_number):
                    self.round(reference, writers, "out%d-%d.txt" % (writers, round_number))

    def round(self, reference, writers, name):
        """The writers' runs started together on a new file."""
        batches = [self.batch(writer) for writer in range(writers)]
        out = os.path.join(self.path, name)
        runs = [subprocess.Popen([BINARY, "--batch", batch, "--printer", out], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, preexec_fn=file_size_limit(FILE_LIMIT))
                for batch in batches]
        results = []
        for run in runs:
            errors = run.communicate(timeout=TIMEOUT)[1]
            results.append(subprocess.CompletedProcess(run.args, run.returncode, b"", errors))
        with open(out, "rb") as f:
            names = self.names_in(f.read(), reference)
        self.assertEqual(len(names), len(set(names)), "a report printed twice")
        # Each run's reports in the file are its first rows, as many as it claims, and
        # it goes on from the row after them.
        for writer, result in enumerate(results):
            printed = [name for name in names if name.startswith("W%dR" % writer)]
            complete = claimed(result)
            self.assertEqual(printed, ["W%dR%03d" % (writer, row) for row in range(complete)],
                             result.stderr.decode())
            if result.returncode != 0:
                self.assertIn("--from-row %d\n" % (complete + 1), result.stderr.decode())


if __name__ == "__main__":
    main()
