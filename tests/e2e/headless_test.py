"""The program run headless from key scripts: screen log, exit statuses, printer
destinations and the command line."""
import fcntl
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from e2e_support import (BINARY, main, FAREWELL, HOROSCOPE_START, ON_SCREEN_SESSION, PRINTED_SESSION, SIGNAL_BOUND,
                         FolderTest, one_line, pdf_pages, processes_with, sleep_marker,
                         small_disk)

ROWS, COLUMNS = 25, 80
SEPARATOR = "-" * COLUMNS
TIMEOUT = 30
CHART_HEADING = b"ASTROLOGICAL NATAL HOROSCOPE FOR ANN"


def run(arguments, keys=None, cwd=None, stdin=None, env=None, binary=BINARY):
    """Runs the program; keys (a text) are written to a key script first."""
    with tempfile.TemporaryDirectory() as scratch:
        if keys is not None:
            script = os.path.join(scratch, "keys")
            with open(script, "wb") as out:
                out.write(keys.encode("latin-1"))
            arguments = ["--keys", script, *arguments]
        return subprocess.run([binary, *arguments], cwd=cwd, capture_output=True, timeout=TIMEOUT,
                              stdin=stdin if stdin is not None else subprocess.DEVNULL, env=env)


def snapshots(path):
    """The screens of a screen log, each a list of 25 rows."""
    with open(path, encoding="utf-8") as log:
        lines = log.read().split("\n")
    assert lines[-1] == "", "the log ends with a line end"
    lines.pop()
    screens = []
    while lines:
        screen, separator, lines = lines[:ROWS], lines[ROWS], lines[ROWS + 1:]
        assert separator == SEPARATOR, separator
        assert all(len(row) == COLUMNS for row in screen), screen
        screens.append(screen)
    return screens


class ScreenLogTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.log = os.path.join(self.folder.name, "screen.log")

    def tearDown(self):
        self.folder.cleanup()

    def test_a_whole_session_is_logged_from_the_title_to_the_farewell(self):
        result = run(["--screen-log", self.log], keys=ON_SCREEN_SESSION)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        screens = snapshots(self.log)
        self.assertIn("* * * *   F E A T U R E S  * * * *", screens[0][9])
        self.assertIn("Press Any Key To Continue", screens[0][23])
        self.assertEqual(screens[-1][11].rstrip(), " " * 24 + FAREWELL)
        for earlier, later in zip(screens, screens[1:]):
            self.assertNotEqual(earlier, later, "a snapshot is taken only when the screen changed")

    def test_backspace_and_cursor_keys_are_decoded_as_on_the_terminal(self):
        # 7 rubbed out with DEL, and an Up arrow that the year editor ignores.
        keys = "x7\x7f55\x1b[A\r3\r5\rYann\rY5  Nk"
        result = run(["--screen-log", self.log], keys=keys)
        self.assertEqual(result.returncode, 0, result.stderr)
        month_prompt = next(s for s in snapshots(self.log) if "Month of Birth" in "".join(s))
        self.assertIn("(Example : 1955) 55\u25a0\u25a0", "".join(month_prompt))

    def test_a_script_that_runs_out_ends_the_program_with_status_3(self):
        result = run(["--screen-log", self.log], keys="x55\r")
        self.assertEqual(result.returncode, 3)
        self.assertEqual(result.stderr, b"zenithgram: keyboard input ended\n")
        # The last snapshot shows where the program was waiting.
        self.assertIn("Month of Birth", "".join(snapshots(self.log)[-1]))

    def test_keys_can_come_from_standard_input(self):
        result = subprocess.run([BINARY, "--keys", "-", "--printer", os.path.join(self.folder.name, "p")],
                                input=ON_SCREEN_SESSION.encode(), capture_output=True, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_closed_standard_input_is_an_empty_key_script_not_the_programs_own_signals(self):
        # The shell closes descriptor 0; the program must not read its signal pipe
        # as keys (it would wait for ever).
        result = subprocess.run(["/bin/sh", "-c", 'exec "$0" --keys - --printer "$1" 0<&-', BINARY,
                                 os.path.join(self.folder.name, "p")], capture_output=True, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 3, result.stderr)
        self.assertEqual(result.stderr, b"zenithgram: keyboard input ended\n")

    def test_a_folder_is_no_key_script(self):
        result = subprocess.run([BINARY, "--keys", self.folder.name], capture_output=True, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"it is a folder", result.stderr)

    def test_ctrl_c_in_a_script_interrupts(self):
        result = run([], keys="x\x03")
        self.assertEqual(result.returncode, 130)
        self.assertEqual(result.stderr, b"zenithgram: interrupted\n")


class PrinterTest(FolderTest):
    def test_reports_are_appended_to_the_default_file(self):
        for _ in range(2):
            result = run([], keys=PRINTED_SESSION, cwd=self.path)
            self.assertEqual(result.returncode, 0, result.stderr)
        with open(os.path.join(self.path, "zenithgram-printout.txt"), "rb") as printout:
            paper = printout.read()
        self.assertEqual(paper.count(CHART_HEADING), 2)
        self.assertTrue(paper.endswith(b"\f\r\n"))

    def test_a_pipe_gets_the_same_bytes_as_a_file(self):
        out = os.path.join(self.path, "piped")
        self.assertEqual(run(["--printer", "|cat > '%s'" % out], keys=PRINTED_SESSION).returncode, 0)
        self.assertEqual(run(["--printer", os.path.join(self.path, "file")], keys=PRINTED_SESSION).returncode, 0)
        with open(out, "rb") as piped, open(os.path.join(self.path, "file"), "rb") as written:
            self.assertEqual(piped.read(), written.read())

    def test_a_printer_that_fails_ends_the_program_with_its_message(self):
        missing = os.path.join(self.path, "missing", "printout.txt")
        cases = [
            # Nothing is typed: a bad path is reported before the title screen.
            (["--printer", missing], "",
             'zenithgram: cannot open printer destination "%s": No such file or directory\n' % missing),
            (["--printer", "/dev/full"], PRINTED_SESSION,
             'zenithgram: cannot write to printer destination "/dev/full": No space left on device\n'),
            (["--printer", "|exit 4"], PRINTED_SESSION,
             'zenithgram: printer destination "|exit 4" failed: the command ended with exit status 4\n'),
            # Exit status 0, but most of the report was never read.
            (["--printer", "|head -c 100 > /dev/null"], PRINTED_SESSION,
             'zenithgram: printer destination "|head -c 100 > /dev/null" failed: the command ended without '
             'reading all of the report\n'),
        ]
        for arguments, keys, message in cases:
            with self.subTest(arguments=arguments):
                result = run(arguments, keys=keys)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(one_line(result.stderr.decode()), one_line(message))


class PrinterModuleTest(FolderTest):
    """The CUPS destination is a module, loaded only by the runs that print through CUPS."""
    LIBRARIES_OF_THE_MODULE = re.compile(rb"file=\S*(libcups|libgnutls|libgssapi)")

    def mapped(self, printer):
        """What the dynamic loader said it mapped for a printed session."""
        result = run(["--printer", printer], keys=PRINTED_SESSION,
                     env=dict(os.environ, LD_DEBUG="files"))
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        return result.stderr

    def test_sessions_printing_to_a_file_or_a_pdf_map_no_cups(self):
        loaded = self.mapped(os.path.join(self.path, "printout.txt"))
        self.assertIn(b"file=libc.so", loaded, "the loader's account is read")
        self.assertIsNone(self.LIBRARIES_OF_THE_MODULE.search(loaded))
        pdf = os.path.join(self.path, "chart.pdf")
        loaded = self.mapped(pdf)
        self.assertIsNone(self.LIBRARIES_OF_THE_MODULE.search(loaded))
        self.assertNotIn(b"zenithgram-cups.so", loaded)
        with open(pdf, "rb") as document:
            self.assertTrue(document.read().startswith(b"%PDF-"))

    def test_a_missing_module_is_named_with_the_reason(self):
        # A copy of the program looks for its modules beside itself, where there are none.
        alone = os.path.join(self.path, "bin", "zenithgram")
        os.mkdir(os.path.dirname(alone))
        shutil.copy(BINARY, alone)
        result = run(["--printer", "cups:office"], keys="", cwd=self.path, binary=alone)
        self.assertEqual(result.returncode, 1)
        message = one_line(result.stderr.decode()) + "\n"
        self.assertTrue(message.startswith('zenithgram: cannot load the printer module "%s/' % self.path),
                        message)
        self.assertTrue(message.endswith('/zenithgram-cups.so": cannot open shared object file: '
                                         'No such file or directory\n'), message)
        # The PDF writer is part of the program: a lone copy still prints a PDF.
        pdf = os.path.join(self.path, "alone.pdf")
        result = run(["--printer", pdf], keys=PRINTED_SESSION, cwd=self.path, binary=alone)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])


def full_reports(count):
    """A session of count full reports, each answered "Y" to another horoscope."""
    return "Y".join([HOROSCOPE_START + "1 "] * count) + "Nk"


class PdfTest(FolderTest):
    def test_a_session_that_prints_nothing_makes_no_pdf(self):
        pdf = os.path.join(self.path, "nothing.pdf")
        result = run(["--printer", pdf], keys=ON_SCREEN_SESSION)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.listdir(self.path), [])

    def test_a_full_disk_fails_the_report_once_and_keeps_the_pdf_before_it(self):
        disk = small_disk(self, os.path.join(self.path, "disk"))
        pdf = os.path.join(disk, "many.pdf")
        result = run(["--printer", pdf], keys=full_reports(40))
        self.assertEqual(result.returncode, 1)
        # The reports that went into the PDF are counted before the failure.
        self.assertRegex(result.stderr.decode(),
                         r'^zenithgram: \d+ reports printed to %s\n'
                         r'zenithgram: cannot print to printer destination "%s": '
                         r"No space left on device\n$" % (re.escape(pdf), re.escape(pdf)))
        self.assertEqual(os.listdir(disk), ["many.pdf"])
        check = subprocess.run(["qpdf", "--check", pdf], capture_output=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        pages = pdf_pages(pdf)
        self.assertGreater(pages, 0)
        self.assertEqual(pages % 4, 0, "whole reports only")


# F_SETPIPE_SZ: a FIFO's buffer made smaller than a report.
SET_PIPE_SIZE = 1031
SMALL_PIPE = 4096


class WherePagesWentTest(FolderTest):
    def test_the_last_line_says_how_many_reports_went_where(self):
        two_reports = PRINTED_SESSION[:-2] + "Y" + PRINTED_SESSION
        pdf = os.path.join(self.path, "chart.pdf")
        cases = [
            ([], PRINTED_SESSION, "zenithgram: 1 report printed to zenithgram-printout.txt\n"),
            (["--printer", "two.txt"], two_reports, "zenithgram: 2 reports printed to two.txt\n"),
            (["--printer", pdf], PRINTED_SESSION, "zenithgram: 1 report printed to %s\n" % pdf),
            (["--printer", "|cat > /dev/null"], PRINTED_SESSION,
             'zenithgram: 1 report printed to the command "cat > /dev/null"\n'),
            ([], ON_SCREEN_SESSION, ""),
        ]
        for arguments, keys, line in cases:
            with self.subTest(arguments=arguments):
                result = run(arguments, keys=keys, cwd=self.path)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr.decode(), line)

    def test_without_a_full_screen_the_commands_output_goes_straight_out(self):
        result = run(["--printer", "|echo request id is office-12; cat > /dev/null"], keys=PRINTED_SESSION)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b"request id is office-12\n")

    def test_a_session_that_prints_nothing_leaves_no_file(self):
        for keys, status in ((ON_SCREEN_SESSION, 0), ("x\x03", 130), ("", 3)):
            with self.subTest(keys=keys):
                self.assertEqual(run([], keys=keys, cwd=self.path).returncode, status)
                self.assertEqual(os.listdir(self.path), [])

    def test_a_folder_that_cannot_be_written(self):
        folder = small_disk(self, os.path.join(self.path, "read-only"), "ro,size=16k")
        # The reading on the screen needs no printout file.
        self.assertEqual(run([], keys=ON_SCREEN_SESSION, cwd=folder).returncode, 0)
        # Printed, the report fails with the reason.
        result = run([], keys=PRINTED_SESSION, cwd=folder)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, b'zenithgram: cannot open printer destination '
                                        b'"zenithgram-printout.txt": Read-only file system\n')
        # A destination the user names is checked before anything is typed.
        named = os.path.join(folder, "chart.txt")
        result = run(["--printer", named], keys="")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         'zenithgram: cannot open printer destination "%s": Read-only file system\n' % named)

    def test_the_screen_log_may_not_be_the_printouts_file(self):
        printout = os.path.join(self.path, "printout.txt")
        with open(printout, "wb") as earlier:
            earlier.write(b"earlier reports\r\n")
        os.link(printout, os.path.join(self.path, "hard"))
        os.symlink(printout, os.path.join(self.path, "soft"))
        cases = [
            (printout, printout),
            ("printout.txt", "./printout.txt"),
            (printout, os.path.join(self.path, "hard")),
            (os.path.join(self.path, "soft"), printout),
            ("new.pdf", os.path.join(self.path, "new.pdf")),
            ("zenithgram-printout.txt", None),  # the default destination
        ]
        for printer, log in cases:
            with self.subTest(printer=printer, log=log):
                arguments = ["--screen-log", log or printer] + (["--printer", printer] if log else [])
                result = run(arguments, keys=PRINTED_SESSION, cwd=self.path)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(b"give each its own file", result.stderr)
                with open(printout, "rb") as kept:
                    self.assertEqual(kept.read(), b"earlier reports\r\n")
        self.assertEqual(sorted(os.listdir(self.path)), ["hard", "printout.txt", "soft"])


class PrinterSignalsTest(FolderTest):
    """Signals at a chosen moment while a report is at the printer end the program
    within the bound, and end the printer command too."""

    def start(self, printer, keys):
        program = subprocess.Popen([BINARY, "--keys", "-", "--printer", printer], stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        program.stdin.write(keys.encode())
        program.stdin.flush()
        return program

    def wait_for_file(self, path):
        deadline = time.monotonic() + SIGNAL_BOUND
        while not os.path.exists(path) and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertTrue(os.path.exists(path), "the printer command started")

    def assertEndsWithin(self, program, status, message):
        started = time.monotonic()
        try:
            program.wait(SIGNAL_BOUND)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
            self.fail("the program went on for %.0f seconds after the signal" % (time.monotonic() - started))
        self.assertEqual(program.returncode, status)
        self.assertEqual(program.stderr.read().decode(), message)

    def test_a_signal_while_a_report_goes_to_the_command_ends_both(self):
        cases = [
            (signal.SIGINT, 130, "zenithgram: interrupted\n"),
            (signal.SIGTERM, 128 + signal.SIGTERM, "zenithgram: terminated (SIGTERM)\n"),
            (signal.SIGHUP, 128 + signal.SIGHUP, "zenithgram: the terminal hung up (SIGHUP)\n"),
        ]
        # The moment the printer-ready key is typed (the report is being printed),
        # and once the command has the whole report and is waited for.
        for phase in ("at the key", "waiting for the command"):
            for number, status, message in cases:
                with self.subTest(phase=phase, signal=number):
                    started = os.path.join(self.path, "started-%d" % number)
                    # A shell and its sleep, which does not end by itself in time.
                    marker = sleep_marker(19, number)
                    program = self.start("|touch %s; sleep %s; cat > /dev/null" % (started, marker),
                                         HOROSCOPE_START + "2")
                    time.sleep(0.3)
                    program.stdin.write(b" ")
                    program.stdin.flush()
                    if phase != "at the key":
                        self.wait_for_file(started)
                    program.send_signal(number)
                    self.assertEndsWithin(program, status, message)
                    self.assertEqual(processes_with(marker), [], "the printer command was left running")
                    if os.path.exists(started):
                        os.remove(started)

    def test_a_signal_ends_a_write_to_a_reader_that_is_stuck(self):
        fifo = os.path.join(self.path, "printer")
        os.mkfifo(fifo)
        reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        self.addCleanup(os.close, reader)
        fcntl.fcntl(reader, SET_PIPE_SIZE, SMALL_PIPE)
        # The full report is larger than the FIFO holds; nobody reads it.
        program = self.start(fifo, HOROSCOPE_START + "1 ")
        deadline = time.monotonic() + SIGNAL_BOUND
        while os.stat("/proc/%d" % program.pid) and time.monotonic() < deadline:
            with open("/proc/%d/wchan" % program.pid) as waiting:
                if "poll" in waiting.read():
                    break
            time.sleep(0.02)
        program.send_signal(signal.SIGTERM)
        # The FIFO took what it holds of the report, and cannot give it back.
        self.assertEndsWithin(program, 128 + signal.SIGTERM,
                              "zenithgram: terminated (SIGTERM); printer destination \"%s\" ends in a "
                              "cut report (%d of its 11167 bytes)\n" % (fifo, SMALL_PIPE))

    def test_a_fifo_that_no_program_reads_fails_at_once(self):
        fifo = os.path.join(self.path, "printer")
        os.mkfifo(fifo)
        program = self.start(fifo, PRINTED_SESSION)
        self.assertEndsWithin(program, 1,
                              'zenithgram: cannot open printer destination "%s": no program is reading it\n' % fifo)


class CommandLineTest(unittest.TestCase):
    def test_usage_errors_exit_with_status_2(self):
        for arguments in (["--bogus"], ["--printer"], ["--keys"], ["--screen-log"], ["extra"], ["--printer", "|"]):
            with self.subTest(arguments=arguments):
                result = run(arguments)
                self.assertEqual(result.returncode, 2)
                self.assertTrue(result.stderr.startswith(b"zenithgram: "), result.stderr)

    def test_standard_input_that_is_no_terminal_needs_a_key_script(self):
        result = run([])
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"standard input is not a terminal", result.stderr)
        self.assertIn(b"--keys", result.stderr)

    def test_help_and_version(self):
        result = run(["--help"])
        self.assertEqual(result.returncode, 0)
        for part in (b"--printer DEST", b"--keys FILE", b"--screen-log FILE", b"|COMMAND", b"Exit status"):
            self.assertIn(part, result.stdout)
        result = run(["--version"])
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stdout.decode(), r"^zenithgram \d+\.\d+\.\d+\n$")


if __name__ == "__main__":
    main()
