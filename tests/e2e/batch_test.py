"""Horoscopes without the dialogue (--birth/--name/--report and --batch): the same
bytes as the dialogue, the reading as text, the checks before printing, and what
is left at the destination when printing stops."""
import csv
import io
import os
import re
import signal
import subprocess
import time

from e2e_support import (BINARY, main, FolderTest, pdf_pages, run_with_terminal_stderr,
                         signal_once_grown, signal_when, small_disk)

TIMEOUT = 60
ROWS, COLUMNS = 25, 80
SEPARATOR = "-" * COLUMNS
OPTIONS = {"full": "1", "chart": "2", "chart-reading": "3", "reading": "4", "screen": "5"}
NAME_FIELD = 30
# A spread of printed horoscopes: the years' limits, 29 February of a common year,
# names with characters the name field leaves out, a full name field, no name.
PRINTED_ROWS = [
    ("1955-03-05", "ann", "full"),
    ("1900-01-01", "Mary-Jane O'Brien", "chart"),
    ("2000-12-31", "", "chart-reading"),
    ("1955-02-29", "abcdefghijklmnopqrstuvwxyz1234", "reading"),
    ("1937-06-15", "Doe, Jane", "full"),
    ("1983-11-30", "Jos\u00e9 \u00d1\u00fa\u00f1ez", "chart-reading"),
]
FULL_REPORT_BYTES = 11000  # a little less than one option-1 report


def taken_by_name_field(name):
    return sum(1 for ch in name if ch in " ." or "0" <= ch <= "z")


# What a person types in the dialogue for the letters that the forms without it
# write as their base letters.
BASE_LETTERS = str.maketrans({"\u00e9": "e", "\u00d1": "N", "\u00fa": "u", "\u00f1": "n"})


def session_keys(rows):
    """The dialogue's keys for the rows, one horoscope after another: four year
    digits and two month and two day digits end their fields without Enter."""
    keys = []
    for date, name, kind in rows:
        name = name.translate(BASE_LETTERS)
        year, month, day = date.split("-")
        horoscope = "x" + year + month + day + "Y" + name
        if taken_by_name_field(name) < NAME_FIELD:
            horoscope += "\r"
        horoscope += "Y" + OPTIONS[kind] + ("  " if kind == "screen" else " ")
        keys.append(horoscope)
    return "Y".join(keys) + "Nk"


def csv_text(rows, header=("report", "name", "date")):
    """The rows as a spreadsheet saves them: a byte-order mark, CR LF, quotes where
    needed, the columns in the header's order."""
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\r\n")
    writer.writerow(header)
    for date, name, kind in rows:
        values = {"date": date, "name": name, "report": kind}
        writer.writerow([values[column] for column in header])
    return "\ufeff" + out.getvalue()


def run(arguments, cwd=None, stdin=None, timeout=TIMEOUT):
    return subprocess.run([BINARY, *arguments], cwd=cwd, capture_output=True, timeout=timeout,
                          input=stdin)


def read(path):
    with open(path, "rb") as f:
        return f.read()


class BatchCase(FolderTest):

    def headless(self, keys, *arguments):
        script = os.path.join(self.path, "keys")
        with open(script, "wb") as out:
            out.write(keys.encode("utf-8"))
        result = run(["--keys", script, *arguments])
        self.assertEqual(result.returncode, 0, result.stderr)
        return result


class SameBytesTest(BatchCase):
    def test_both_forms_print_the_bytes_the_dialogue_prints(self):
        dialogue = os.path.join(self.path, "dialogue.txt")
        self.headless(session_keys(PRINTED_ROWS), "--printer", dialogue)

        batch = os.path.join(self.path, "batch.txt")
        result = run(["--batch", self.file("people.csv", csv_text(PRINTED_ROWS)), "--printer", batch])
        self.assertEqual(result.returncode, 0, result.stderr)

        one_by_one = os.path.join(self.path, "one.txt")
        for date, name, kind in PRINTED_ROWS:
            result = run(["--birth", date, "--name", name, "--report", kind, "--printer", one_by_one])
            self.assertEqual(result.returncode, 0, result.stderr)

        paper = read(dialogue)
        for name in (b"ANN", b"MARYJANE OBRIEN", b"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", b"DOE JANE", b"JOSE NUNEZ"):
            self.assertIn(name, paper)
        self.assertEqual(read(batch), paper)
        self.assertEqual(read(one_by_one), paper)

    def test_the_reading_on_standard_output_is_the_screen_of_the_dialogue(self):
        log = os.path.join(self.path, "screen.log")
        row = ("1961-08-04", "Barack", "screen")
        self.headless(session_keys([row]), "--screen-log", log, "--printer", os.path.join(self.path, "p"))
        with open(log, encoding="utf-8") as f:
            lines = f.read().split("\n")
        snapshots = [lines[i:i + ROWS] for i in range(0, len(lines) - 1, ROWS + 1)]
        self.assertTrue(all(lines[i + ROWS] == SEPARATOR for i in range(0, len(lines) - 1, ROWS + 1)))
        pages = []
        for marker in ("Your Sun Sign", "The Planet Mercury", "The Planet Saturn"):
            screen = next(s for s in snapshots if any(marker in r for r in s))
            rows = [r.rstrip() for r in screen
                    if "Press Any Key To Continue" not in r and "ANOTHER HOROSCOPE" not in r]
            while rows and not rows[-1]:
                rows.pop()
            pages.append("\n".join(rows) + "\n")
        expected = "\n".join(pages)

        result = run(["--birth", row[0], "--name", row[1], "--report", "screen"], cwd=self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assertEqual(result.stdout.decode("utf-8"), expected)
        self.assertIn("ASTROLOGICAL READING FOR BARACK", expected)
        self.assertFalse(os.path.exists(os.path.join(self.path, "zenithgram-printout.txt")),
                         "a reading on the screen opens no printer")

        # Several readings in a batch follow one another, a blank line apart.
        twice = run(["--batch", "-"], cwd=self.path, stdin=csv_text([row, row]).encode())
        self.assertEqual(twice.returncode, 0, twice.stderr)
        self.assertEqual(twice.stdout.decode("utf-8"), expected + "\n" + expected)


class CheckedFirstTest(BatchCase):
    def test_wrong_rows_are_all_named_and_nothing_is_printed(self):
        self.file("people.csv", "date,name,report\r\n"
                                "1955-03-05,ann,full\r\n"
                                "1955-02-30,\"Doe, Jane\",chart\r\n"
                                "1961-08-04,b,screen\r\n"
                                "\r\n"
                                "1955-04-31,\"two\r\nlines\",fulll\r\n"
                                "2000-12-31,c,reading\r\n")
        result = run(["--batch", "people.csv", "--printer", "out.pdf"], cwd=self.path)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode(),
                         "people.csv:3: warning: name \"Doe, Jane\": the name field leaves out the comma (,), "
                         "giving \"DOE JANE\"\n"
                         "people.csv:3: date 1955-02-30: February has 29 days at most (the 29th is taken in every year)\n"
                         "people.csv:6: warning: name \"two<U+000D><U+000A>lines\": the name field leaves out the "
                         "carriage return and the line break, giving \"TWOLINES\"\n"
                         "people.csv:6: date 1955-04-31: April has 30 days\n"
                         "people.csv:6: report fulll: not one of full, chart, chart-reading, reading, screen, positions, aspects or wheel\n"
                         "zenithgram: people.csv: 2 of 5 rows are wrong; nothing printed\n")
        self.assertEqual(sorted(os.listdir(self.path)), ["people.csv"])

    def test_files_that_are_no_batch_and_wrong_arguments_print_nothing(self):
        cases = [
            (["--batch", "missing.csv"], "zenithgram: cannot read the batch file \"missing.csv\": No such file or directory\n"),
            (["--batch", self.file("latin1.csv", "date,name,report\n") and "latin1.csv"], None),
            (["--birth", "1955-02-30", "--name", "ann", "--report", "full"],
             "zenithgram: date 1955-02-30: February has 29 days at most (the 29th is taken in every year)\n"),
            (["--birth", "1955-03-05", "--name", "x" * 31, "--report", "chart"],
             "zenithgram: name \"%s\": 31 characters; the name field holds 30\n" % ("x" * 31)),
            (["--birth", "1955-03-05", "--report", "chart"], None),
        ]
        with open(os.path.join(self.path, "latin1.csv"), "wb") as out:
            out.write(b"date,name,report\n1955-03-05,Jos\xe9,full\n")
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                result = run([*arguments, "--printer", "out.txt"], cwd=self.path)
                self.assertEqual(result.returncode, 2, result.stderr)
                if message:
                    self.assertEqual(result.stderr.decode(), message)
                self.assertFalse(os.path.exists(os.path.join(self.path, "out.txt")))
        self.assertIn(b"latin1.csv:2: not UTF-8 text", run(["--batch", "latin1.csv"], cwd=self.path).stderr)
        self.assertIn(b"go together: --name is missing",
                      run(["--birth", "1955-03-05", "--report", "chart"], cwd=self.path).stderr)

    def test_a_name_with_characters_the_field_leaves_out_is_printed_with_a_warning(self):
        out = os.path.join(self.path, "out.txt")
        result = run(["--birth", "1955-03-05", "--name", "Mary-Jane O'Brien", "--report", "chart",
                      "--printer", out])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr.decode(),
                         "zenithgram: warning: name \"Mary-Jane O'Brien\": the name field leaves out the "
                         "minus sign (-) and the apostrophe ('), giving \"MARYJANE OBRIEN\"\n")
        self.assertIn(b"HOROSCOPE FOR MARYJANE OBRIEN\r\n", read(out))


class StoppedBatchTest(BatchCase):
    ROWS = [("1955-03-05", "row %d" % n, "full") for n in range(1, 6)]

    def expected_reports(self, count):
        """The bytes of the first count rows, printed to a file that takes them all."""
        path = os.path.join(self.path, "expected-%d.txt" % count)
        self.file("first.csv", csv_text(self.ROWS[:count]))
        self.assertEqual(run(["--batch", "first.csv", "--printer", path], cwd=self.path).returncode, 0)
        return read(path)

    def test_a_command_that_fails_on_row_3_keeps_the_two_reports_before_it(self):
        self.file("people.csv", csv_text(self.ROWS))
        command = ("|n=$(cat count 2>/dev/null || echo 0); n=$((n + 1)); echo $n > count; "
                   "[ $n -lt 3 ] || exit 7; cat >> piped.txt")
        result = run(["--batch", "people.csv", "--printer", command], cwd=self.path)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "zenithgram: printer destination \"%s\" failed: the command ended with exit "
                         "status 7\n"
                         "zenithgram: stopped at people.csv:4 (row 3 of 5); complete before it: 2 reports "
                         "printed to the command \"%s\"\n"
                         "zenithgram: to go on from there, give the same command with --from-row 3\n"
                         % (command, command[1:]))
        self.assertEqual(read(os.path.join(self.path, "piped.txt")), self.expected_reports(2))

    def test_a_full_disk_keeps_every_report_completed_before_it(self):
        """The batch writes its text file in groups of reports; the group the disk
        cannot take is taken out whole, and the batch goes on from its first row."""
        # More than two groups of reports: one fits, the second does not.
        out, rows, lines = self.batch_on_a_full_disk("size=512k", "out.txt", 60)
        self.assertRegex(lines[0], r"^zenithgram: cannot write to printer destination \"%s\": No "
                                   r"space left on device; the \d+ reports being written were taken "
                                   r"out of the file$" % re.escape(out))
        complete = self.said_complete(lines[1])
        self.assertGreater(complete, 0)
        self.assertEqual(lines[1], "zenithgram: stopped at people.csv:%d (row %d of 60); complete "
                                   "before it: %d reports printed to %s"
                         % (complete + 2, complete + 1, complete, out))
        self.assertEqual(lines[2], "zenithgram: to go on from there, give the same command with "
                                   "--from-row %d" % (complete + 1))
        # Going on from there elsewhere prints the rest: no report is missing, none twice.
        rest = os.path.join(self.path, "rest.txt")
        self.assertEqual(run(["--batch", "people.csv", "--printer", rest, "--from-row",
                              str(complete + 1)], cwd=self.path).returncode, 0)
        self.ROWS = rows
        self.assertEqual(read(out) + read(rest), self.expected_reports(60))

    def test_a_full_disk_keeps_every_pdf_report_the_batch_calls_complete(self):
        """The batch syncs its PDF in groups; when the disk fills, the file is a sound
        PDF of exactly the reports the stop message counts."""
        # The sections go in groups of 256 KB too: the first group fits, a later one does not.
        out, _, lines = self.batch_on_a_full_disk("size=400k", "out.pdf", 80)
        self.assertIn("No space left on device", lines[0])
        complete = self.said_complete(lines[1])
        self.assertGreater(complete, 0)
        self.assertEqual(subprocess.run(["qpdf", "--check", out], capture_output=True).returncode, 0)
        self.assertEqual(pdf_pages(out), 4 * complete)
        self.assertEqual(lines[-1], "zenithgram: to go on from there, give the same command with "
                                    "--from-row %d" % (complete + 1))
        # Once there is room, that command goes on with the PDF: every report, none twice.
        subprocess.run(["mount", "-o", "remount,size=16m", os.path.dirname(out)], check=True)
        result = run(["--batch", "people.csv", "--printer", out, "--from-row", str(complete + 1)],
                     cwd=self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr.decode(), "zenithgram: going on with \"%s\", which holds %d "
                                                 "report%s\n" % (out, complete, "s" * (complete != 1)))
        self.assertEqual(subprocess.run(["qpdf", "--check", out], capture_output=True).returncode, 0)
        self.assertEqual(pdf_pages(out), 4 * 80)

    def test_ctrl_c_stops_the_batch_with_the_reports_before_it_intact(self):
        self.file("people.csv", csv_text(self.ROWS))
        # The second report is held at the printer until the test is over.
        command = ("|n=$(cat count 2>/dev/null || echo 0); echo $((n + 1)) > count; cat >> piped.txt; "
                   "[ $n -eq 0 ] || while [ -d %s ]; do sleep 0.05; done" % self.path)
        # Standard error goes to a file: the held command keeps a pipe open.
        errors_path = os.path.join(self.path, "errors")
        with open(errors_path, "wb") as errors_file:
            program = subprocess.Popen([BINARY, "--batch", "people.csv", "--printer", command],
                                       cwd=self.path, stdout=subprocess.DEVNULL, stderr=errors_file)
        deadline = time.monotonic() + TIMEOUT
        count = os.path.join(self.path, "count")
        while time.monotonic() < deadline and not (os.path.exists(count) and read(count) == b"2\n"):
            time.sleep(0.02)
        program.send_signal(signal.SIGINT)
        self.assertEqual(program.wait(timeout=TIMEOUT), 130)
        self.assertEqual(read(errors_path).decode(),
                         "zenithgram: interrupted\n"
                         "zenithgram: stopped at people.csv:3 (row 2 of 5); complete before it: 1 report "
                         "printed to the command \"%s\"\n"
                         "zenithgram: to go on from there, give the same command with --from-row 2\n"
                         % command[1:])
        self.assertTrue(read(os.path.join(self.path, "piped.txt")).startswith(self.expected_reports(1)))


    def test_a_signal_as_a_report_completes_counts_what_the_destination_holds(self):
        """SIGTERM the moment the k-th report is complete: sent by the printer command
        itself once it has the whole report, or sent when the PDF has grown by the
        k-th update.  The stop message must count exactly the reports the destination
        holds; a restart from the row it names then prints no report twice."""
        rows = [("1955-03-%02d" % n, "row %d" % n, "chart") for n in range(1, 9)]
        self.file("people.csv", csv_text(rows))
        piped = os.path.join(self.path, "piped.txt")
        pdf = os.path.join(self.path, "out.pdf")
        for attempt in range(8):
            target = 1 + attempt % 4
            with self.subTest(attempt=attempt, destination="pipe"):
                for leftover in (piped, os.path.join(self.path, "count")):
                    if os.path.exists(leftover):
                        os.remove(leftover)
                command = ("|n=$(cat count 2>/dev/null || echo 0); n=$((n + 1)); echo $n > count; "
                           "cat >> piped.txt; [ $n -lt %d ] || kill -TERM $PPID" % target)
                result = run(["--batch", "people.csv", "--printer", command], cwd=self.path)
                self.assertEqual(result.returncode, 128 + signal.SIGTERM, result.stderr)
                self.assertEqual(self.said_complete(result.stderr.decode()),
                                 read(piped).count(b"NATAL HOROSCOPE FOR"), result.stderr)
            with self.subTest(attempt=attempt, destination="pdf"):
                if os.path.exists(pdf):
                    os.remove(pdf)
                errors = signal_when(
                    self, ["--batch", "people.csv", "--printer", pdf],
                    lambda program: os.path.exists(pdf) and read(pdf).count(b"%%EOF") >= target,
                    signal.SIGTERM, TIMEOUT, cwd=self.path)
                if errors is None:
                    continue  # the batch was done before the signal came
                held = read(pdf).count(b"%%EOF") if os.path.exists(pdf) else 0
                self.assertEqual(self.said_complete(errors), held, errors)

    def test_a_signal_mid_way_leaves_in_the_text_file_the_reports_it_names(self):
        """The batch writes its text file in groups; stopped by a signal after some
        groups, it writes what it holds, names exactly the reports in the file, and
        going on from the row it names prints the rest."""
        rows = [("19%02d-%02d-05" % (n % 100, n % 12 + 1), "row %d" % n, "full")
                for n in range(1, 4001)]
        self.file("people.csv", csv_text(rows))
        whole = os.path.join(self.path, "whole.txt")
        self.assertEqual(run(["--batch", "people.csv", "--printer", whole], cwd=self.path).returncode, 0)
        expected = read(whole)
        out = os.path.join(self.path, "out.txt")
        rest = os.path.join(self.path, "rest.txt")
        # The signal comes once the file has grown past this many bytes.
        for number, grown in ((signal.SIGTERM, 1), (signal.SIGINT, 1), (signal.SIGTERM, 2 << 20),
                              (signal.SIGINT, 8 << 20), (signal.SIGTERM, 20 << 20)):
            with self.subTest(signal=number, grown=grown):
                for leftover in (out, rest):
                    if os.path.exists(leftover):
                        os.remove(leftover)
                errors = signal_once_grown(self, ["--batch", "people.csv", "--printer", out], out,
                                           grown, number, TIMEOUT, cwd=self.path)
                if errors is None:
                    continue  # the batch was done before the signal came
                complete = self.said_complete(errors)
                self.assertIn("--from-row %d\n" % (complete + 1), errors)
                printed = read(out) if os.path.exists(out) else b""
                self.assertEqual(printed.count(b"NATAL HOROSCOPE FOR"), complete, errors)
                self.assertEqual(run(["--batch", "people.csv", "--printer", rest, "--from-row",
                                      str(complete + 1)], cwd=self.path).returncode, 0)
                self.assertEqual(printed + read(rest), expected, errors)

    def batch_on_a_full_disk(self, size, name, count):
        """A batch of count full reports printed to name on a small disk that fills:
        the path printed to, the rows and the lines of the failing run's message."""
        out = os.path.join(small_disk(self, os.path.join(self.path, "disk"), size), name)
        rows = [("19%02d-03-05" % n, "row %d" % n, "full") for n in range(1, count + 1)]
        self.file("people.csv", csv_text(rows))
        result = run(["--batch", "people.csv", "--printer", out], cwd=self.path)
        self.assertEqual(result.returncode, 1, result.stderr)
        return out, rows, result.stderr.decode().splitlines()

    def said_complete(self, errors):
        """The count of "complete before it: N reports ..." in the stop message."""
        tail = errors.split("complete before it: ", 1)[1]
        return 0 if tail.startswith("nothing") else int(tail.split(" ", 1)[0])


class ProgressTest(BatchCase):
    def test_a_terminal_sees_the_progress_line_and_where_the_reports_went(self):
        self.file("people.csv", csv_text(PRINTED_ROWS[:3]))
        out = os.path.join(self.path, "out.txt")
        status, seen = run_with_terminal_stderr(["--batch", "people.csv", "--printer", out], self.path,
                                                TIMEOUT)
        self.assertEqual(status, 0)
        self.assertIn(b"OBRIEN\"\r\n\r\x1b[Kprinting 1 of 3 (0 %): ANN\r\x1b[K", seen)
        self.assertTrue(seen.endswith(b"\r\x1b[Kzenithgram: 3 reports printed to %s\r\n" % out.encode()),
                        seen)

        # Not on a terminal: nothing but the warnings.
        result = run(["--batch", "people.csv", "--printer", out], cwd=self.path)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr.decode().count("\n"), 1, result.stderr)
        self.assertIn("people.csv:3: warning: name \"Mary-Jane O'Brien\"", result.stderr.decode())


if __name__ == "__main__":
    main()
