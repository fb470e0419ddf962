"""A batch on several workers (--jobs): every destination gets the bytes and the
order of one worker, the first pass names the same wrong rows in the same order,
and a stop counts exactly what the destination holds, from where --from-row goes
on to the same bytes."""
import json
import os
import re
import signal
import subprocess

from e2e_support import BINARY, FolderTest, main, pdf_pages, signal_once_grown, small_disk

TIMEOUT = 120
JOBS = ("1", "2", "7")
PRINTED_KINDS = ("full", "chart", "chart-reading", "reading")
REPORT_START = b"NATAL HOROSCOPE FOR"


def rows_text(count, kinds, with_time=False, bad_every=0):
    """A batch of count rows cycling through the kinds over the century; with
    bad_every, every so many rows a date that does not exist."""
    lines = ["date,name,report" + (",time" if with_time else "")]
    for n in range(1, count + 1):
        date = "19%02d-%02d-%02d" % (n * 37 % 100, n % 12 + 1, n * 11 % 28 + 1)
        if bad_every and n % bad_every == 0:
            date = "1955-02-30"
        line = "%s,row %d,%s" % (date, n, kinds[n % len(kinds)])
        if with_time:
            line += ",%02d:%02d" % (n % 24, n * 7 % 60)
        lines.append(line)
    return "\n".join(lines) + "\n"


def run(arguments, cwd, **options):
    return subprocess.run([BINARY, *arguments], cwd=cwd, capture_output=True, timeout=TIMEOUT,
                          **options)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def without_dates(pdf):
    """A PDF with its creation date and the identifiers made from it blanked: two
    runs a second apart differ only there."""
    pdf = re.sub(rb"D:\d{14}Z", b"D:00000000000000Z", pdf)
    return re.sub(rb"/ID \[<[0-9a-f]+> <[0-9a-f]+>\]",
                  lambda m: re.sub(rb"[0-9a-f]", b"0", m.group(0)), pdf)


class SameBytesForAnyJobsTest(FolderTest):
    def outputs(self, jobs, sky, batch, destination):
        """What one run leaves: its standard output, its standard error, and the
        files it printed to."""
        for leftover in ("out.txt", "out.pdf", "piped.txt", "positions.csv"):
            if os.path.exists(os.path.join(self.path, leftover)):
                os.remove(os.path.join(self.path, leftover))
        result = run(["--sky", sky, "--jobs", jobs, "--batch", batch, *destination], self.path)
        files = {}
        for name in ("out.txt", "out.pdf", "piped.txt", "positions.csv"):
            path = os.path.join(self.path, name)
            if os.path.exists(path):
                files[name] = without_dates(read(path)) if name.endswith(".pdf") else read(path)
        return result.returncode, result.stdout, result.stderr, files

    def test_every_destination_gets_the_same_bytes_for_any_number_of_jobs(self):
        """A mixed batch of every printed kind, of each sky, to each destination,
        and the readings and positions beside them."""
        for sky in ("classic", "true"):
            timed = sky == "true"
            self.file("printed.csv", rows_text(300, PRINTED_KINDS, timed))
            self.file("screen.csv", rows_text(60, ("screen",), timed))
            self.file("positions.csv.in", rows_text(300, ("positions", "full"), timed))
            self.file("aspects.csv.in", rows_text(300, ("aspects",), timed))
            cases = {
                "text file": ("printed.csv", ["--printer", "out.txt"]),
                "pdf": ("printed.csv", ["--printer", "out.pdf"]),
                "pipe": ("printed.csv", ["--printer", "|cat >> piped.txt"]),
                "standard output": ("printed.csv", ["--printer", "-"]),
                "readings": ("screen.csv", []),
                "positions and reports": ("positions.csv.in",
                                          ["--output", "positions.csv", "--printer", "out.txt"]),
                "aspects": ("aspects.csv.in", ["--format", "json", "--output", "positions.csv"]),
            }
            for case, (batch, destination) in cases.items():
                with self.subTest(sky=sky, destination=case):
                    one = self.outputs("1", sky, batch, destination)
                    self.assertEqual(one[0], 0, one[2])
                    self.assertTrue(one[1] or one[3])
                    for jobs in JOBS[1:]:
                        self.assertEqual(self.outputs(jobs, sky, batch, destination), one, jobs)

    def test_the_first_pass_names_the_same_wrong_rows_in_line_order(self):
        """More rows than a worker checks at once, wrong ones among them."""
        self.file("people.csv", rows_text(1500, PRINTED_KINDS, bad_every=97))
        one = self.outputs("1", "classic", "people.csv", ["--printer", "out.txt"])
        self.assertEqual(one[0], 2)
        self.assertIn(b"people.csv:98: date 1955-02-30", one[2])
        self.assertEqual(one[2].count(b"\n"), 1500 // 97 + 1)
        self.assertEqual(one[3], {})
        for jobs in JOBS[1:]:
            self.assertEqual(self.outputs(jobs, "classic", "people.csv", ["--printer", "out.txt"]),
                             one, jobs)


def wheel_rows(count, timed):
    """Wheels of few names and dates, so that many rows share a file's name and
    take numbered ones in row order."""
    lines = ["date,name,report" + (",time" if timed else "")]
    for n in range(1, count + 1):
        line = "19%02d-03-05,Ada %d,wheel" % (n % 9, n % 2)
        lines.append(line + (",%02d:30" % (n % 18) if timed else ""))
    return "\n".join(lines) + "\n"


class DrawnForAnyJobsTest(FolderTest):
    """The workers draw the wheels: the pages before the reports and the files of
    `wheel` rows are the same bytes, under the same names, for any number."""

    def run_ok(self, jobs, sky, batch, destination):
        result = run(["--sky", sky, "--jobs", jobs, "--batch", batch, *destination], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout, result.stderr

    def test_wheel_pages_of_a_pdf(self):
        pdf = os.path.join(self.path, "out.pdf")
        for sky in ("classic", "true"):
            self.file("printed.csv", rows_text(80, PRINTED_KINDS, sky == "true"))
            runs = {}
            for jobs in JOBS:
                if os.path.exists(pdf):
                    os.remove(pdf)
                said = self.run_ok(jobs, sky, "printed.csv", ["--wheel", "--printer", pdf])
                runs[jobs] = said, without_dates(read(pdf))
            with self.subTest(sky=sky):
                self.assertEqual(runs["2"], runs["1"])
                self.assertEqual(runs["7"], runs["1"])

    def test_a_folder_of_wheel_files(self):
        for sky in ("classic", "true"):
            self.file("wheels.csv", wheel_rows(90, sky == "true"))
            for format_ in ("svg", "png", "pdf"):
                runs = {}
                for jobs in JOBS:
                    folder = os.path.join(self.path, "wheels-%s-%s-%s" % (sky, format_, jobs))
                    said = self.run_ok(jobs, sky, "wheels.csv",
                                       ["--format", format_, "--output", folder])
                    runs[jobs] = said, {name: without_dates(read(os.path.join(folder, name)))
                                        for name in os.listdir(folder)}
                with self.subTest(sky=sky, format=format_):
                    files = runs["1"][1]
                    self.assertEqual(len(files), 90)
                    # Rows of one name, date and time draw the same wheel, whatever
                    # was drawn before them.
                    first = "ada-1_1901-03-05." + format_
                    self.assertEqual(files[first.replace(".", "-2.")], files[first])
                    self.assertEqual(runs["2"], runs["1"])
                    self.assertEqual(runs["7"], runs["1"])


def signal_at_points(test, arguments, out, points, check):
    """Runs the batch once for each (signal, size): the signal comes once the
    printout at out has grown to the size, and check gets the run's standard
    error, unless the batch was done before the signal came."""
    for number, grown in points:
        with test.subTest(signal=number, grown=grown):
            if os.path.exists(out):
                os.remove(out)
            errors = signal_once_grown(test, arguments, out, grown, number, TIMEOUT,
                                       cwd=test.path)
            if errors is not None:
                check(errors)


def filled_disk_run(test, batch, size, name):
    """Runs the batch on seven workers to the printout name on a disk of the size,
    which fills before the batch is done; the disk, the printout's path and the
    run's standard error."""
    disk = small_disk(test, os.path.join(test.path, "disk-" + size), "size=" + size)
    out = os.path.join(disk, name)
    result = run(["--jobs", "7", "--batch", batch, "--printer", out], test.path)
    errors = result.stderr.decode()
    test.assertEqual(result.returncode, 1, errors)
    test.assertIn("No space left on device", errors)
    return disk, out, errors


class StoppedWithJobsTest(FolderTest):
    """Stops of a batch on seven workers: the message's count is what the
    destination holds, and going on from the row it names completes the batch."""

    def whole(self, batch, name):
        path = os.path.join(self.path, "whole-" + name)
        result = run(["--jobs", "1", "--batch", batch, "--printer", path], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        return read(path)

    def go_on(self, batch, errors, name):
        """The rest printed from the row the message names."""
        complete = said_complete(errors)
        self.assertIn("--from-row %d" % (complete + 1), errors)
        rest = os.path.join(self.path, "rest-" + name)
        if os.path.exists(rest):
            os.remove(rest)
        result = run(["--jobs", "7", "--batch", batch, "--printer", rest, "--from-row",
                      str(complete + 1)], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        return complete, read(rest)

    def test_a_signal_at_several_points(self):
        self.file("people.csv", rows_text(3000, ("full",)))
        expected = self.whole("people.csv", "signal.txt")
        out = os.path.join(self.path, "out.txt")

        def check(errors):
            printed = read(out) if os.path.exists(out) else b""
            complete, rest = self.go_on("people.csv", errors, "signal.txt")
            self.assertEqual(printed.count(REPORT_START), complete, errors)
            self.assertEqual(printed + rest, expected, errors)

        signal_at_points(self, ["--jobs", "7", "--batch", "people.csv", "--printer", out], out,
                         ((signal.SIGTERM, 1), (signal.SIGINT, 3 << 20),
                          (signal.SIGHUP, 12 << 20), (signal.SIGTERM, 30 << 20)), check)

    def test_a_signal_in_a_batch_with_wheel_pages(self):
        """The workers draw the pages before the reports: what the message counts
        is in the PDF, each report with its page."""
        self.file("people.csv", rows_text(1500, ("full",)))
        out = os.path.join(self.path, "out.pdf")

        def check(errors):
            complete = said_complete(errors)
            self.assertIn("--from-row %d" % (complete + 1), errors)
            if complete == 0:
                return
            checked = subprocess.run(["qpdf", "--check", out], capture_output=True)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
            # Each report's bookmark leads to its wheel, the page before its own.
            outlines = subprocess.run(["qpdf", "--json", "--json-key=outlines", out],
                                      capture_output=True, check=True)
            starts = [entry["destpageposfrom1"]
                      for entry in json.loads(outlines.stdout)["outlines"]]
            self.assertEqual(len(starts), complete, errors)
            texts = subprocess.run(["pdftotext", out, "-"], capture_output=True,
                                   check=True).stdout.split(b"\f")[:pdf_pages(out)]
            drawn = [page for page, text in enumerate(texts, 1) if not text.strip()]
            self.assertEqual(drawn, starts)
            self.assertEqual(b"".join(texts).count(REPORT_START), complete)
            for page in starts:
                self.assertIn(REPORT_START, texts[page])

        signal_at_points(
            self, ["--jobs", "7", "--batch", "people.csv", "--wheel", "--printer", out], out,
            ((signal.SIGTERM, 1), (signal.SIGINT, 2 << 20), (signal.SIGHUP, 8 << 20)), check)

    def test_a_full_disk_at_several_points(self):
        self.file("people.csv", rows_text(200, ("full", "chart")))
        expected = self.whole("people.csv", "disk.txt")
        for size in ("96k", "600k", "1m"):
            with self.subTest(size=size):
                _, out, errors = filled_disk_run(self, "people.csv", size, "out.txt")
                printed = read(out) if os.path.exists(out) else b""
                complete, rest = self.go_on("people.csv", errors, "disk.txt")
                self.assertEqual(printed.count(REPORT_START), complete, errors)
                self.assertEqual(printed + rest, expected, errors)

    def test_a_pipe_that_fails_at_several_points(self):
        self.file("people.csv", rows_text(120, PRINTED_KINDS))
        expected = self.whole("people.csv", "pipe.txt")
        piped = os.path.join(self.path, "piped.txt")
        for failing in (1, 2, 17, 64, 120):
            with self.subTest(failing=failing):
                for leftover in (piped, os.path.join(self.path, "count")):
                    if os.path.exists(leftover):
                        os.remove(leftover)
                command = ("|n=$(cat count 2>/dev/null || echo 0); n=$((n + 1)); echo $n > count; "
                           "[ $n -lt %d ] || exit 3; cat >> piped.txt" % failing)
                result = run(["--jobs", "7", "--batch", "people.csv", "--printer", command],
                             self.path)
                errors = result.stderr.decode()
                self.assertEqual(result.returncode, 1, errors)
                self.assertIn("stopped at people.csv:%d (row %d of 120)" % (failing + 1, failing),
                              errors)
                printed = read(piped) if os.path.exists(piped) else b""
                complete, rest = self.go_on("people.csv", errors, "pipe.txt")
                self.assertEqual(complete, failing - 1)
                self.assertEqual(printed + rest, expected, errors)


class StoppedPdfWithJobsTest(FolderTest):
    """Stops of a PDF batch on seven workers, which writes its reports in groups:
    the message counts the updates the file holds, and the same command with
    --from-row goes on with that PDF to the bytes of a batch never stopped."""

    def whole(self, batch):
        path = os.path.join(self.path, "whole.pdf")
        result = run(["--jobs", "1", "--batch", batch, "--printer", path], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        return without_dates(read(path))

    def check_stop(self, batch, out, errors, expected):
        printed = read(out) if os.path.exists(out) else b""
        complete = said_complete(errors)
        self.assertEqual(printed.count(b"%%EOF\n"), complete, errors)
        result = run(["--jobs", "7", "--batch", batch, "--printer", out, "--from-row",
                      str(complete + 1)], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(without_dates(read(out)), expected, errors)

    def test_a_signal_at_several_points(self):
        self.file("people.csv", rows_text(3000, ("full",)))
        expected = self.whole("people.csv")
        out = os.path.join(self.path, "out.pdf")
        signal_at_points(self, ["--jobs", "7", "--batch", "people.csv", "--printer", out], out,
                         ((signal.SIGTERM, 1), (signal.SIGINT, 2 << 20),
                          (signal.SIGHUP, 9 << 20), (signal.SIGTERM, 17 << 20)),
                         lambda errors: self.check_stop("people.csv", out, errors, expected))

    def test_a_full_disk_at_several_points(self):
        self.file("people.csv", rows_text(200, ("full", "chart")))
        expected = self.whole("people.csv")
        # Nothing fits, one group of 256 KB fits, and two of them do.
        for size in ("96k", "400k", "700k"):
            with self.subTest(size=size):
                disk, out, errors = filled_disk_run(self, "people.csv", size, "out.pdf")
                subprocess.run(["mount", "-o", "remount,size=16m", disk], check=True)
                self.check_stop("people.csv", out, errors, expected)


def said_complete(errors):
    """The count of "complete before it: N reports ..." in the stop message."""
    tail = errors.split("complete before it: ", 1)[1]
    return 0 if tail.startswith("nothing") else int(tail.split(" ", 1)[0])


if __name__ == "__main__":
    main()
