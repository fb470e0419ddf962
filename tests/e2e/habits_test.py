"""The habits users bring from other command-line tools: the positions as data,
--printer -, --quiet, --, -V, the line that says where a report went, --from-row
after a stop, NO_COLOR, the bash completion and the 80 x 24 terminal."""
import csv
import io
import json
import os
import re
import shutil
import struct
import subprocess
import time

from e2e_support import (BINARY, main, HOROSCOPE_START, ON_SCREEN_SESSION, PRINTED_SESSION, FolderTest,
                         run_with_terminal_stderr)
from pty_driver import Terminal

TIMEOUT = 60
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMPLETION = os.path.join(ROOT, "completion", "zenithgram.bash")
README = os.path.join(ROOT, "README.md")
# The README's data lines: the command's output between these marks, in a code block.
README_POSITIONS = re.compile(r"^<!-- positions: .*?-->\n```\n(.*?)```\n<!-- end of positions -->$",
                              re.MULTILINE | re.DOTALL)
TITLE_HEADING = "F E A T U R E S"
SMALL_NOTICE = "needs a terminal of at least 80 x 25"
ROWS = 25
BASH = shutil.which("bash") or "/bin/bash"
BODIES = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"]
CSV_COLUMNS = ["date", "time", "name", "julian_day", "moon_phase", "sky", "ephemeris", "body", "sign", "longitude",
               "distance", "helio_longitude", "helio_distance", "sign_degree", "sign_minute", "sign_second",
               "sign_position", "daily_motion", "retrograde", "motion_by", "zone", "utc_offset",
               "tz_version", "place", "latitude", "longitude_east", "ascendant", "midheaven", "house_system"] + [
                   "cusp_%d" % k for k in range(1, 13)] + ["house"]
DATES = [("1955-03-05", "Ada Byron"), ("1900-01-01", "Zo\u00eb"), ("2000-12-31", "")]
# Select Graphic Rendition: the sequences that set colours or attributes.
SGR = re.compile(rb"\x1b\[([0-9;]*)m")
COLOUR_PARAMETERS = set(range(30, 39)) | set(range(40, 49)) | set(range(90, 98)) | set(range(100, 108))


def run(arguments, cwd=None, env=None, stdin=None):
    return subprocess.run([BINARY, *arguments], cwd=cwd, capture_output=True, timeout=TIMEOUT,
                          env=env, input=stdin)


def single(number):
    """A number as single precision holds it, as the data page prints it."""
    return struct.unpack("f", struct.pack("f", float(number)))[0]


class HabitsCase(FolderTest):
    def batch(self, rows, separator=","):
        return "\r\n".join(separator.join(row) for row in [("date", "name", "report"), *rows]) + "\r\n"


class PositionsTest(HabitsCase):
    def test_the_readme_shows_the_lines_the_program_prints(self):
        with open(README, encoding="utf-8") as text:
            shown = README_POSITIONS.search(text.read())
        self.assertIsNotNone(shown, "the README has no positions between its marks")
        printed = run(["--birth", "1955-03-05", "--name", "Ada Byron", "--report", "positions"])
        self.assertEqual(printed.returncode, 0, printed.stderr)
        lines = shown.group(1).splitlines()
        self.assertEqual(lines, printed.stdout.decode().splitlines()[:len(lines)],
                         "scripts/make-pictures.sh makes them again")
        self.assertGreater(len(lines), 1)

    def test_csv_and_json_lines_hold_the_figures_of_the_data_page(self):
        self.file("people.csv", self.batch([(date, name, "positions") for date, name in DATES]))
        as_csv = run(["--batch", "people.csv"], cwd=self.path)
        self.assertEqual(as_csv.returncode, 0, as_csv.stderr)
        reader = csv.DictReader(io.StringIO(as_csv.stdout.decode()))
        self.assertEqual(reader.fieldnames, CSV_COLUMNS)
        rows = list(reader)
        self.assertEqual(len(rows), 10 * len(DATES))

        json_path = os.path.join(self.path, "people.json")
        as_json = run(["--batch", "people.csv", "--format=json", "--output", json_path], cwd=self.path)
        self.assertEqual((as_json.returncode, as_json.stdout), (0, b""), as_json.stderr)
        with open(json_path, encoding="utf-8") as lines:
            horoscopes = [json.loads(line) for line in lines]
        self.assertEqual([h["date"] for h in horoscopes], [date for date, _ in DATES])
        self.assertEqual([h["name"] for h in horoscopes], ["ADA BYRON", "ZOE", ""])
        for number, horoscope in enumerate(horoscopes):
            self.assertEqual(horoscope["sky"], "classic")
            self.assertEqual([b["body"] for b in horoscope["bodies"]], BODIES)
            for body, row in zip(horoscope["bodies"], rows[10 * number:]):
                self.assertEqual((row["date"], row["name"], row["body"], row["sign"]),
                                 (horoscope["date"], horoscope["name"], body["body"], body["sign"]))
                self.assertEqual((row["sign_position"], row["retrograde"]),
                                 (body["sign_position"], "true" if body["retrograde"] else "false"))
                for field in ("longitude", "distance", "helio_longitude", "helio_distance", "daily_motion"):
                    if body[field] is None:
                        self.assertEqual(row[field], "", (field, row))
                    else:
                        self.assertEqual(float(row[field]), body[field], (field, row))
            self.assertIsNone(horoscope["bodies"][0]["helio_longitude"])  # the Sun's "N.A."

        # The page of option 1 prints the same longitudes and distances.
        page_path = os.path.join(self.path, "page.txt")
        self.assertEqual(run(["--birth", "1955-03-05", "--name", "x", "--report", "full", "--printer",
                              page_path]).returncode, 0)
        with open(page_path, encoding="latin-1", newline="") as page:
            table = re.findall(r"^    (\w+) +(\S+) +(\S+) +\w+\r$", page.read(), re.M)[:10]
        self.assertEqual([name for name, _, _ in table], BODIES)
        for (name, longitude, distance), body in zip(table, horoscopes[0]["bodies"]):
            self.assertEqual((single(longitude), single(distance)),
                             (single(body["longitude"]), single(body["distance"])), name)

    def test_aspects_as_csv_and_json_agree_and_keep_to_their_orbs(self):
        self.file("people.csv", self.batch([(date, name, "aspects") for date, name in DATES]))
        as_csv = run(["--batch", "people.csv"], cwd=self.path)
        self.assertEqual(as_csv.returncode, 0, as_csv.stderr)
        rows = list(csv.DictReader(io.StringIO(as_csv.stdout.decode())))
        as_json = run(["--batch", "people.csv", "--format", "json"], cwd=self.path)
        self.assertEqual(as_json.returncode, 0, as_json.stderr)
        horoscopes = [json.loads(line) for line in as_json.stdout.decode().splitlines()]
        self.assertEqual(len(horoscopes), len(DATES))
        aspects = [(h["date"], a) for h in horoscopes for a in h["aspects"]]
        self.assertEqual(len(rows), len(aspects))
        self.assertGreater(len(rows), len(DATES))
        for row, (date, aspect) in zip(rows, aspects):
            self.assertEqual((row["date"], row["body"], row["other"], row["aspect"], row["motion"]),
                             (date, aspect["body"], aspect["other"], aspect["aspect"], aspect["motion"]))
            self.assertIn(row["motion"], ("applying", "separating"))
            self.assertLessEqual(float(row["orb"]), float(row["allowed_orb"]), row)
            self.assertAlmostEqual(abs(float(row["separation"]) - float(row["angle"])), float(row["orb"]))
        self.assertEqual(horoscopes[0]["orbs"]["square"], {"orb": 7, "with_sun_or_moon": 9})

        # Positions and aspects would be one output with two headers.
        self.file("mixed.csv", self.batch([("1955-03-05", "a", "positions"), ("1955-03-06", "b", "aspects")]))
        mixed = run(["--batch", "mixed.csv", "--output", "out.csv"], cwd=self.path)
        self.assertEqual(mixed.returncode, 2)
        self.assertIn(b"ask for positions and for aspects", mixed.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.path, "out.csv")))

    def test_one_horoscope_goes_to_standard_output_and_a_file_only_whole(self):
        result = run(["--birth", "1955-03-05", "--name", "Ada", "--report", "positions", "--format", "json"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.count(b"\n"), 1)
        self.assertEqual(json.loads(result.stdout)["julian_day"], 2435171.5)
        # A path that is no regular file is written as it is, not replaced.
        device = run(["--birth", "1955-03-05", "--name", "Ada", "--report", "positions", "--format=json",
                      "--output", "/dev/stdout"])
        self.assertEqual((device.returncode, device.stdout), (0, result.stdout), device.stderr)
        # Two kinds of output on standard output are refused before anything is made.
        self.file("mixed.csv", self.batch([("1955-03-05", "a", "positions"), ("1955-03-05", "b", "screen")]))
        mixed = run(["--batch", "mixed.csv"], cwd=self.path)
        self.assertEqual((mixed.returncode, mixed.stdout), (2, b""))
        self.assertIn(b"to standard output; give each its own place", mixed.stderr)
        self.assertEqual(run(["--batch", "mixed.csv", "--output", "p.csv"], cwd=self.path).returncode, 0)
        # The output is never the run's input.
        own = run(["--batch", "mixed.csv", "--output", "./mixed.csv"], cwd=self.path)
        self.assertEqual(own.returncode, 2)
        self.assertIn(b"are one file; a run never writes into its own input", own.stderr)


class OutputTest(HabitsCase):
    def test_printer_dash_writes_the_printer_bytes_to_standard_output(self):
        printout = os.path.join(self.path, "chart.txt")
        arguments = ["--birth", "1955-03-05", "--name", "ann", "--report", "chart"]
        self.assertEqual(run([*arguments, "--printer", printout]).returncode, 0)
        with open(printout, "rb") as expected:
            paper = expected.read()
        dashed = run([*arguments, "--printer", "-"])
        self.assertEqual((dashed.returncode, dashed.stdout), (0, paper), dashed.stderr)
        keys = self.file("keys", PRINTED_SESSION)
        headless = run(["--keys", keys, "--printer", "-"])
        self.assertEqual((headless.returncode, headless.stdout), (0, paper), headless.stderr)
        self.assertEqual(headless.stderr, b"zenithgram: 1 report printed to standard output\n")

    def test_printer_dash_is_refused_on_the_terminal_of_the_dialogue(self):
        terminal = Terminal(BINARY, ["--printer", "-"], 80, 25)
        try:
            self.assertEqual(terminal.wait_exit(), 2)
            shown = " ".join(" ".join(terminal.screen.display).split())
            self.assertIn("--printer - writes the printer bytes to standard output, which is the terminal "
                          "the dialogue runs on", shown)
        finally:
            terminal.close()

    def test_quiet_leaves_errors_only(self):
        out = os.path.join(self.path, "out.txt")
        arguments = ["--birth", "1955-03-05", "--name", "Mary-Jane", "--report", "chart", "--printer", out]
        self.assertIn(b"warning: name", run(arguments).stderr)
        self.assertEqual(run([*arguments, "-q"]).stderr, b"")
        keys = self.file("keys", PRINTED_SESSION)
        self.assertEqual(run(["--keys", keys, "--printer", out, "--quiet"]).stderr, b"")  # the dialogue too
        self.assertEqual(run(["--quiet", "--birth", "1955-13-05", "--name", "", "--report", "chart"]).stderr,
                         b"zenithgram: date 1955-13-05: the month must be between 01 and 12\n")
        self.file("people.csv", self.batch([("1955-03-05", "Mary-Jane", "chart"), ("1955-03-06", "b", "chart")]))
        status, seen = run_with_terminal_stderr(["--batch", "people.csv", "--printer", out, "-q"], self.path)
        self.assertEqual((status, seen), (0, b""))
        status, seen = run_with_terminal_stderr(["--batch", "people.csv", "--printer", out], self.path)
        self.assertEqual(status, 0)
        self.assertIn(b"warning: name", seen)
        self.assertIn(b"printing 1 of 2 (0 %): MARYJANE", seen)
        self.assertTrue(seen.endswith(b"zenithgram: 2 reports appended to %s\r\n" % out.encode()), seen)

    def test_birth_says_where_its_report_went_when_standard_error_is_a_terminal(self):
        out = os.path.join(self.path, "out.txt")
        arguments = ["--birth", "1955-03-05", "--name", "ann", "--report", "chart", "--printer", out]
        self.assertEqual(run_with_terminal_stderr(arguments, self.path),
                         (0, b"zenithgram: 1 report printed to %s\r\n" % out.encode()))
        self.assertEqual(run(arguments).stderr, b"")  # not a terminal: nothing
        # The file held that report before, so the next run's goes after it.
        self.assertEqual(run_with_terminal_stderr(arguments, self.path),
                         (0, b"zenithgram: 1 report appended to %s\r\n" % out.encode()))
        with open(out, "rb") as reports:
            self.assertEqual(reports.read().count(b"ASTROLOGICAL NATAL HOROSCOPE"), 3)
        positions = ["--birth", "1955-03-05", "--name", "ann", "--report", "positions", "--output", "p.csv"]
        self.assertEqual(run_with_terminal_stderr(positions, self.path),
                         (0, b"zenithgram: the positions of 1 horoscope written to p.csv\r\n"))

    def test_double_dash_ends_the_options_and_v_is_the_version(self):
        version = run(["--version"])
        self.assertEqual(run(["-V"]).stdout, version.stdout)
        self.assertTrue(version.stdout.startswith(b"zenithgram "))
        self.assertEqual(run(["--birth", "1955-03-05", "--name", "-q", "--report", "positions", "--"]).returncode, 0)
        extra = run(["--birth", "1955-03-05", "--name", "", "--report", "positions", "--", "--help"])
        self.assertEqual((extra.returncode, extra.stdout), (2, b""))
        self.assertIn(b'unexpected argument "--help"', extra.stderr)
        self.assertIn(b"-h, --help", run(["-h"]).stdout)


class FromRowTest(HabitsCase):
    ROWS = [("1955-03-05", "row %d" % n, "chart") for n in range(1, 6)]

    def test_after_a_stop_from_row_prints_the_rest(self):
        self.file("people.csv", self.batch(self.ROWS, ";"))
        failing = ("|n=$(cat count 2>/dev/null || echo 0); n=$((n + 1)); echo $n > count; "
                   "[ $n -lt 3 ] || exit 7; cat >> first.txt")
        stopped = run(["--batch", "people.csv", "--printer", failing], cwd=self.path)
        self.assertEqual(stopped.returncode, 1)
        self.assertTrue(stopped.stderr.decode().endswith(
            "zenithgram: to go on from there, give the same command with --from-row 3\n"), stopped.stderr)
        rest = run(["--batch", "people.csv", "--printer", "rest.txt", "--from-row", "3"], cwd=self.path)
        self.assertEqual(rest.returncode, 0, rest.stderr)

        self.file("all.csv", self.batch(self.ROWS))
        self.assertEqual(run(["--batch", "all.csv", "--printer", "all.txt"], cwd=self.path).returncode, 0)
        with open(os.path.join(self.path, "all.txt"), "rb") as every, \
                open(os.path.join(self.path, "first.txt"), "rb") as first, \
                open(os.path.join(self.path, "rest.txt"), "rb") as rest_file:
            self.assertEqual(first.read() + rest_file.read(), every.read())

        # The whole file is still checked, and a row beyond its end is refused.
        self.file("wrong.csv", self.batch([("1955-13-05", "a", "chart"), *self.ROWS]))
        wrong = run(["--batch", "wrong.csv", "--printer", "no.txt", "--from-row", "3"], cwd=self.path)
        self.assertEqual(wrong.returncode, 2)
        self.assertIn(b"wrong.csv:2: date 1955-13-05", wrong.stderr)
        beyond = run(["--batch", "all.csv", "--printer", "no.txt", "--from-row=6"], cwd=self.path)
        self.assertEqual((beyond.returncode, beyond.stderr),
                         (2, b"zenithgram: --from-row 6: all.csv has 5 rows; nothing printed\n"))
        self.assertFalse(os.path.exists(os.path.join(self.path, "no.txt")))

    def test_semicolon_and_tab_files_print_as_comma_files_do(self):
        printed = {}
        for name, separator in (("comma", ","), ("semicolon", ";"), ("tab", "\t")):
            self.file(name + ".csv", "\ufeff" + self.batch(self.ROWS[:2], separator))
            result = run(["--batch", name + ".csv", "--printer", name + ".txt"], cwd=self.path)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(os.path.join(self.path, name + ".txt"), "rb") as out:
                printed[name] = out.read()
        self.assertEqual(printed["semicolon"], printed["comma"])
        self.assertEqual(printed["tab"], printed["comma"])


class NoColourTest(FolderTest):
    def test_no_colour_keeps_the_highlights_and_the_blinking_in_bold_and_reverse(self):
        started, release = os.path.join(self.path, "started"), os.path.join(self.path, "release")
        held = "|cat > /dev/null; touch %s; while [ ! -e %s ]; do sleep 0.05; done" % (started, release)
        terminal = Terminal(BINARY, ["--printer", held], 80, 25, environment={"NO_COLOR": "1"})
        self.addCleanup(terminal.close)
        terminal.wait_for(TITLE_HEADING)
        logo, heading, text = terminal.cell(2, 2), terminal.cell(9, 22), terminal.cell(11, 4)
        self.assertEqual((logo.data, logo.bold, logo.reverse), ("\u2588", True, True))
        self.assertEqual((heading.data, heading.bold, heading.reverse), ("*", True, True))
        self.assertEqual((text.data, text.bold, text.reverse), ("o", False, True))
        terminal.type("x1899\r")
        row = terminal.wait_for("ERROR: Date Must Be Between")
        error = terminal.cell(row, terminal.screen.display[row].index("ERROR"))
        self.assertTrue(error.reverse, "an error stands out")
        terminal.type("55\r3\r5\rYann\rY4 ")
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(started) and time.monotonic() < deadline:
            terminal.pump()
        row = terminal.wait_for("THE COMPUTER IS THINKING")
        column = terminal.screen.display[row].index("THE")
        self.assertTrue(terminal.cell(row, column).reverse)
        # The emulator keeps no blink attribute: the terminal was told to blink.
        blinking = [m for m in SGR.finditer(terminal.output) if b"5" in m.group(1).split(b";")]
        self.assertTrue(blinking, "blinking text still blinks")
        open(release, "w").close()
        terminal.wait_for("ANOTHER HOROSCOPE")
        prompt = terminal.screen.display
        answer_row = next(r for r, line in enumerate(prompt) if "ANOTHER HOROSCOPE" in line)
        self.assertTrue(terminal.cell(answer_row, prompt[answer_row].index("ANOTHER")).bold)
        for match in SGR.finditer(terminal.output):
            parameters = {int(p) for p in match.group(1).split(b";") if p}
            self.assertFalse(parameters & COLOUR_PARAMETERS, "a colour code %r" % match.group(0))


    def test_no_colour_sets_the_readings_headings_apart_from_its_text(self):
        terminal = Terminal(BINARY, [], 80, 25, environment={"NO_COLOR": "1"})
        self.addCleanup(terminal.close)
        terminal.wait_for(TITLE_HEADING)
        terminal.type(HOROSCOPE_START + "5")
        row = terminal.wait_for("Your Sun Sign is")
        heading = terminal.cell(row, terminal.screen.display[row].index("Your"))
        text = terminal.cell(row + 1, 0)
        looks = [(cell.bold, cell.underscore, cell.reverse) for cell in (heading, text)]
        self.assertEqual(looks, [(True, True, False), (True, False, False)])


class PdfReadBackTest(FolderTest):
    """The pdftotext commands the printing guide gives read a PDF back as the
    printout, line for line and column for column, on either paper."""

    GUIDE = os.path.join(ROOT, "docs", "printing.md")
    COMMAND = re.compile(r"^    pdftotext (.*) horoscope\.pdf -\s+\((US Letter|A4)\)$")

    @staticmethod
    def pages(text):
        """Each page's lines without the blanks at their ends, and without the
        blank lines at the top and the foot of the page."""
        pages = []
        for page in text.split("\f"):
            lines = [line.rstrip() for line in page.split("\n")]
            while lines and not lines[0]:
                lines.pop(0)
            while lines and not lines[-1]:
                lines.pop()
            pages.append(lines)
        while pages and not pages[-1]:
            pages.pop()
        return pages

    def test_the_guides_commands_read_the_pdf_back_as_the_printout(self):
        with open(self.GUIDE, encoding="utf-8") as guide:
            commands = {m.group(2): m.group(1).split() for m in map(self.COMMAND.match, guide) if m}
        self.assertEqual(sorted(commands), ["A4", "US Letter"])
        # Every kind of page: the chart, the data, the reading, the ascendant page.
        self.file("people.csv", "date,name,report\n1955-03-05,Ada Byron,full\n1969-07-20,,full\n"
                                "2000-12-31,Bob,chart-reading\n")
        self.assertEqual(run(["--batch", "people.csv", "--printer", "out.txt"], cwd=self.path).returncode, 0)
        with open(os.path.join(self.path, "out.txt"), "rb") as printout:
            expected = self.pages(printout.read().decode("cp437").replace("\r\n", "\n").replace("\f\n", "\f"))
        for paper, name in (("letter", "US Letter"), ("a4", "A4")):
            with self.subTest(paper=paper):
                pdf = os.path.join(self.path, paper + ".pdf")
                made = run(["--batch", "people.csv", "--paper", paper, "--printer", pdf], cwd=self.path)
                self.assertEqual(made.returncode, 0, made.stderr)
                text = subprocess.run(["pdftotext", *commands[name], pdf, "-"], capture_output=True,
                                      check=True, timeout=TIMEOUT).stdout.decode()
                self.assertEqual(self.pages(text), expected)
                layout = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                        check=True, timeout=TIMEOUT).stdout.decode()
                self.assertNotEqual(self.pages(layout), expected, "-layout reads it back too")


class CompletionTest(FolderTest):
    def complete(self, *words, path=None):
        """What the completion offers for the last word of the command line."""
        script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zenithgram; '
                  'printf "%s\\n" "${COMPREPLY[@]}"')
        env = dict(os.environ, PATH=path or os.environ["PATH"])
        result = subprocess.run([BASH, "-c", script, "bash", COMPLETION, "zenithgram", *words],
                                capture_output=True, text=True, cwd=self.path, env=env, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 0, result.stderr)
        return sorted(line for line in result.stdout.splitlines() if line)

    def test_bash_completes_options_values_files_and_queues(self):
        registered = subprocess.run([BASH, "-c", 'source "$1"; complete -p zenithgram', "bash", COMPLETION],
                                    capture_output=True, text=True, timeout=TIMEOUT)
        self.assertEqual(registered.stdout, "complete -o filenames -F _zenithgram zenithgram\n")
        self.assertEqual(self.complete("--rep"), ["--report"])
        self.assertEqual(self.complete("-"), sorted(self.complete("-")))
        self.assertIn("--from-row", self.complete("--f"))
        self.assertEqual(self.complete("--report", "ch"), ["chart", "chart-reading"])
        self.assertEqual(self.complete("--report", "p"), ["positions"])
        self.assertEqual(self.complete("--format", "=", ""), ["csv", "json", "pdf", "png", "svg"])
        self.assertEqual(self.complete("--sky", ""), ["classic", "true"])
        self.assertEqual(self.complete("--paper", ""), ["a4", "letter"])
        self.assertEqual(self.complete("--paper", "=", "l"), ["letter"])
        self.assertEqual(self.complete("--houses", "=", ""), ["C", "E", "K", "O", "P", "R", "W"])
        open(os.path.join(self.path, "people.csv"), "w").close()
        self.assertEqual(self.complete("--batch", "pe"), ["people.csv"])
        self.assertEqual(self.complete("--birth", ""), [])
        bin_folder = os.path.join(self.path, "bin")
        os.mkdir(bin_folder)
        with open(os.path.join(bin_folder, "lpstat"), "w") as lpstat:
            lpstat.write("#!/bin/sh\n[ \"$1\" = -e ] && printf 'office\\nlab\\n'\n")
        os.chmod(os.path.join(bin_folder, "lpstat"), 0o755)
        path = bin_folder + ":" + os.environ["PATH"]
        self.assertEqual(self.complete("--printer", "cu", path=path), ["cups", "cups:lab", "cups:office"])
        self.assertEqual(self.complete("--printer", "cups", ":", "o", path=path), ["office"])
        self.assertEqual(self.complete("--printer", "cu", path="/nonexistent"), ["cups"])


    def test_every_option_the_help_names_is_offered(self):
        help_text = run(["--help"]).stdout.decode()
        options = help_text[help_text.index("\nOptions:"):help_text.index("\nPrinter destinations:")]
        named = set()
        for line in options.splitlines():
            match = re.match(r"  (-[^\s,]+)(?:, (--[^\s,]+))?", line)
            if match:
                named.update(option for option in match.groups() if option)
        self.assertIn("--paper", named)
        self.assertEqual(set(self.complete("-")), named)


class SmallTerminalTest(FolderTest):
    """In an 80 x 24 terminal every screen of the sessions is shown whole: the
    rows 1 to 24 that the screen log holds, whose row 25 is empty."""

    def snapshots(self, keys):
        """The screen log of a headless run of the keys: the screen at every key
        taken, and at the end of the input the screen after the last key."""
        script, log = os.path.join(self.path, "keys"), os.path.join(self.path, "log")
        with open(script, "w", encoding="latin-1") as out:
            out.write(keys)
        if os.path.exists(log):
            os.remove(log)
        result = run(["--keys", script, "--screen-log", log, "--printer", os.path.join(self.path, "p")])
        self.assertIn(result.returncode, (0, 3), result.stderr)
        with open(log, encoding="utf-8") as text:
            lines = text.read().split("\n")
        return [lines[start:start + ROWS] for start in range(0, len(lines) - ROWS, ROWS + 1)]

    def screens_after_each_key(self, keys):
        """What the screen shows once each key is handled: the last snapshot of a
        headless run of the keys up to it.  The last key ends the session."""
        shots = [self.snapshots(keys[:count])[-1] for count in range(1, len(keys))]
        for shot in shots:
            self.assertEqual(shot[ROWS - 1].strip(), "", "row 25 holds nothing")
        return [tuple(shot[:ROWS - 1]) for shot in shots]

    def wait_for_screen(self, terminal, wanted):
        """Reads the program's drawing until the terminal shows the wanted screen;
        the small terminal's notice must never show meanwhile."""
        deadline = time.monotonic() + TIMEOUT
        while tuple(terminal.screen.display) != wanted:
            self.assertNotIn(SMALL_NOTICE, "".join(terminal.screen.display))
            if time.monotonic() > deadline:
                self.fail("the screen never came; the terminal shows:\n%s\nnot:\n%s"
                          % ("\n".join(terminal.screen.display), "\n".join(wanted)))
            terminal.pump()

    def test_the_sessions_fit_an_80_by_24_terminal(self):
        for keys in (ON_SCREEN_SESSION, PRINTED_SESSION, HOROSCOPE_START + "1 Nk"):
            with self.subTest(keys=keys):
                title = tuple(self.snapshots("")[0][:ROWS - 1])
                screens = self.screens_after_each_key(keys)
                terminal = Terminal(BINARY, ["--printer", os.path.join(self.path, "p")], 80, 24)
                try:
                    self.wait_for_screen(terminal, title)
                    for key, wanted in zip(keys, screens):
                        terminal.type(key, settle=0)
                        self.wait_for_screen(terminal, wanted)
                    terminal.type(keys[-1], settle=0)
                    self.assertEqual(terminal.wait_exit(), 0)
                finally:
                    terminal.close()


if __name__ == "__main__":
    main()
