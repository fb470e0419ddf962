"""The program on a terminal: a pseudo-terminal read through the pyte emulator."""
import os
import signal
import subprocess
import tempfile
import termios
import time
import unittest

from e2e_support import (BINARY, FAREWELL, FAREWELL_COLUMN, HOROSCOPE_START, ON_SCREEN_SESSION, PRINTED_SESSION,
                         SIGNAL_BOUND, main, processes_with, sleep_marker)
from pty_driver import ShellTerminal, Terminal

COLUMNS, ROWS = 100, 30
# The 80 x 25 screen centred in the 100 x 30 terminal.
TOP, LEFT = (ROWS - 25) // 2, (COLUMNS - 80) // 2
COOKED_MODES = termios.ICANON | termios.ECHO
# The modes a shell's terminal has and the program must give back: line editing,
# echo, the signal keys and flow control.
SHELL_MODES = COOKED_MODES | termios.ISIG
BELL = b"\x07"
SMALL_NOTICE = "needs a terminal of at least 80 x 25"
CTRL_Z, CTRL_BACKSLASH, CTRL_S = "\x1a", "\x1c", "\x13"
# The process states of /proc of a program that has ended (None: reaped).
ENDED = (None, "Z", "X")
TITLE_HEADING = "F E A T U R E S"
# Ample time for a report to reach the printer command.
PRINTING_TIMEOUT = 10.0


class TerminalCase(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.printout = os.path.join(self.folder.name, "printout.txt")
        self.terminal = None

    def tearDown(self):
        if self.terminal:
            self.terminal.close()
        self.folder.cleanup()

    def start(self, *arguments, columns=COLUMNS, rows=ROWS, term="xterm-256color", environment=None,
              stdout_path=None, held=False):
        if "--printer" not in arguments:
            arguments = ("--printer", self.printout, *arguments)
        self.terminal = Terminal(BINARY, arguments, columns, rows, term=term, environment=environment,
                                 stdout_path=stdout_path, held=held)
        return self.terminal

    def start_from_shell(self, *arguments):
        """The program as a job of a job-control shell, so that Ctrl-Z stops it."""
        self.terminal = ShellTerminal(BINARY, ("--printer", self.printout, *arguments), COLUMNS, ROWS,
                                      environment={"TERM": "xterm-256color"})
        return self.terminal

    def half_way_through_the_year(self):
        """From the title screen to the year with two digits typed: the year's row
        and the picture of the screen."""
        self.terminal.wait_for(TITLE_HEADING)
        self.terminal.type("x19")
        return self.terminal.wait_for("Year of Birth"), self.picture()

    def finish_the_year(self, row):
        """The input goes on where it was: two more digits complete the year."""
        self.terminal.type("55")
        self.terminal.wait_for("Month of Birth")
        self.assertIn("(Example : 1955) 1955", self.terminal.screen.display[row])

    def picture(self):
        """What the terminal shows of the program's screen: every cell's character
        and colours, and where the cursor is."""
        cells = tuple(tuple((cell.data, cell.fg, cell.bg, cell.bold) for cell in
                            (self.cell(row, column) for column in range(1, 81))) for row in range(1, 26))
        return cells, (self.terminal.screen.cursor.y, self.terminal.screen.cursor.x)

    def assertScreenBack(self, picture, timeout=5.0):
        """The terminal shows the screen again exactly as it was."""
        deadline = time.monotonic() + timeout
        while self.picture() != picture and time.monotonic() < deadline:
            self.terminal.pump()
        self.terminal.settle()
        (cells, cursor), (wanted_cells, wanted_cursor) = self.picture(), picture
        for row, (shown, wanted) in enumerate(zip(cells, wanted_cells), 1):
            if shown != wanted:
                self.fail("row %d is not back; the screen shows:\n%s" % (row, "\n".join(self.terminal.screen.display)))
        self.assertEqual(cursor, wanted_cursor, "the cursor is back")

    def cell(self, row, column):
        """The cell at a row and column of the program's screen, counted from 1."""
        return self.terminal.cell(TOP + row - 1, LEFT + column - 1)

    def assertRestored(self):
        self.assertEqual(self.terminal.modes() & COOKED_MODES, COOKED_MODES, "echo and line editing are back")


class TitleScreenTest(TerminalCase):
    def test_the_title_screen_is_centred_in_its_colours(self):
        terminal = self.start()
        self.assertEqual(terminal.wait_for(TITLE_HEADING), TOP + 9)
        expectations = [
            # row, column, character, foreground, background
            (2, 2, "\u2500", "black", "cyan"),
            (2, 77, "\u2500", "black", "cyan"),
            (3, 3, "\u2588", "brightbrown", "cyan"),
            (10, 23, "*", "blue", "cyan"),
            (12, 5, "o", "black", "cyan"),
            (24, 28, "P", "red", "cyan"),
            (25, 80, " ", "brightbrown", "cyan"),
        ]
        for row, column, data, foreground, background in expectations:
            cell = self.cell(row, column)
            self.assertEqual((cell.data, cell.fg, cell.bg), (data, foreground, background), (row, column))
        # The margin is in the border colour (pyte's erase of the whole display
        # misses cells it has never written, so the rows below the screen are not
        # looked at); the cursor stands behind the prompt.
        for row, column in ((0, 0), (TOP, LEFT - 1), (TOP, LEFT + 80), (TOP + 24, COLUMNS - 1)):
            self.assertEqual(terminal.cell(row, column).bg, "cyan", (row, column))
        self.assertEqual((terminal.screen.cursor.y, terminal.screen.cursor.x), (TOP + 23, LEFT + 52))

    def test_an_eight_colour_terminal_shows_bright_colours_as_bold(self):
        terminal = self.start(term="xterm")
        terminal.wait_for(TITLE_HEADING)
        logo, rule = self.cell(3, 3), self.cell(2, 2)
        self.assertEqual((logo.fg, logo.bold), ("brown", True))
        self.assertEqual((rule.fg, rule.bold), ("black", False))

    def test_a_locale_without_line_characters_gets_the_terminals_own(self):
        # The C locale cannot encode the rules, the logo blocks and the field
        # squares; the terminal's line-drawing set (screen's, switched in with SO,
        # which the emulator follows only outside UTF-8) stands in for them.
        terminal = self.start(term="screen", environment={"LC_ALL": "C", "LANG": "C"})
        terminal.stream.use_utf8 = False
        terminal.wait_for(TITLE_HEADING)
        self.assertEqual((self.cell(2, 2).data, self.cell(2, 77).data), ("\u2500", "\u2500"))
        self.assertEqual((self.cell(3, 3).data, self.cell(3, 3).fg), ("\u2588", "brown"))
        terminal.type("x")
        row = terminal.wait_for("Year of Birth")
        self.assertIn("(Example : 1955) \u2588\u2588\u2588\u2588", terminal.screen.display[row])

    def test_a_small_terminal_shows_a_notice_until_it_is_made_larger(self):
        terminal = self.start(columns=70, rows=20)
        terminal.wait_for("needs a terminal of at least 80 x 25")
        terminal.wait_for("This one has 70 x 20")
        terminal.resize(90, 27)
        self.assertEqual(terminal.wait_for(TITLE_HEADING), 1 + 9)
        self.assertEqual(terminal.cell(1 + 1, 5 + 1).data, "\u2500")


class SmallTerminalTest(TerminalCase):
    def throw_away(self, keys, count):
        """Types keys while the notice is up: each rings the bell, the notice counts them."""
        for key in keys:
            rung = len(self.terminal.output)
            self.terminal.type([key])
            self.terminal.settle()
            self.assertIn(BELL, self.terminal.output[rung:], "the bell says %r was thrown away" % key)
        self.terminal.wait_for("Keys typed meanwhile are ignored (%d so far)." % count)

    def test_keys_typed_at_start_up_in_a_small_terminal_do_not_leave_the_title_screen(self):
        terminal = self.start(columns=70, rows=20)
        terminal.wait_for(SMALL_NOTICE)
        terminal.wait_for("Keys typed meanwhile are ignored.")
        # A letter, a cursor key (one key of three bytes) and Enter.
        self.throw_away(["x", "\x1b[A", "\r"], 3)
        terminal.resize(COLUMNS, ROWS)
        self.assertEqual(terminal.wait_for(TITLE_HEADING), TOP + 9)
        terminal.wait_for("Press Any Key To Continue")
        terminal.type("x")
        terminal.wait_for("Year of Birth")

    def test_a_terminal_made_small_mid_session_takes_no_keys_and_shows_the_same_screen_after(self):
        terminal = self.start()
        row, screen = self.half_way_through_the_year()
        terminal.resize(70, 20)
        terminal.wait_for(SMALL_NOTICE)
        self.throw_away(["5", "5"], 2)
        terminal.resize(COLUMNS, ROWS)
        self.assertScreenBack(screen)
        self.finish_the_year(row)
        # Shown again, the notice has no old count.
        terminal.resize(70, 20)
        terminal.wait_for("Keys typed meanwhile are ignored.")


class KeysTest(TerminalCase):
    def test_escape_sequences_are_keys_and_a_lone_escape_is_one_too(self):
        terminal = self.start()
        terminal.wait_for(TITLE_HEADING)
        terminal.type(["\x1b"])  # any key leaves the title screen, Escape as well
        row = terminal.wait_for("Year of Birth")
        # Up, F1, Delete and a euro sign are ignored by the digit editor; DEL rubs out.
        terminal.type(["\x1b[A", "5", "\x1bOP", "7", "\x7f", "\x1b[3~", "\u20ac".encode(), "5"])
        terminal.settle()
        self.assertIn("(Example : 1955) 55\u25a0\u25a0", terminal.screen.display[row])


class SuspendTest(TerminalCase):
    def suspend(self):
        """Ctrl-Z: the shell has the terminal back, in its own modes."""
        self.terminal.type(CTRL_Z)
        self.terminal.wait_for_state("T")
        self.terminal.wait_for("Stopped")
        self.assertRestored()
        self.assertTrue(self.terminal.input_modes() & termios.IXON, "flow control is the shell's again")

    def test_ctrl_z_stops_the_program_and_fg_brings_back_the_screen_and_the_input(self):
        terminal = self.start_from_shell()
        row, screen = self.half_way_through_the_year()
        for _ in range(2):
            self.suspend()
            terminal.type("fg\r")
            self.assertScreenBack(screen)
            self.assertEqual(terminal.state(terminal.program), "S")
        self.finish_the_year(row)

    def test_the_notice_of_a_small_terminal_comes_back_after_fg(self):
        terminal = self.start_from_shell()
        terminal.wait_for(TITLE_HEADING)
        terminal.resize(70, 20)
        terminal.wait_for(SMALL_NOTICE)
        self.suspend()
        terminal.type("fg\r")
        terminal.wait_for(SMALL_NOTICE)
        terminal.resize(COLUMNS, ROWS)
        self.assertEqual(terminal.wait_for(TITLE_HEADING), TOP + 9)

    def test_a_stop_and_continue_from_outside_draws_the_screen_again_in_program_modes(self):
        terminal = self.start()
        terminal.wait_for(TITLE_HEADING)
        screen = self.picture()
        terminal.signal(signal.SIGSTOP)
        # Meanwhile a shell writes over the screen and sets its own modes.
        terminal.stream.feed(b"\x1b[2J\x1b[Hshell output")
        attributes = termios.tcgetattr(terminal.fd)
        attributes[3] |= COOKED_MODES
        termios.tcsetattr(terminal.fd, termios.TCSANOW, attributes)
        terminal.signal(signal.SIGCONT)
        self.assertScreenBack(screen)
        self.assertEqual(terminal.modes() & COOKED_MODES, 0, "the program's modes are back")
        terminal.type("x")
        terminal.wait_for("Year of Birth")


class PrintingTest(TerminalCase):
    def held_printer(self):
        """A printer command that holds the report until the test lets it go (or
        its folder is gone), so the program can be watched while it waits for it;
        the paths of the files that say it has the report and that let it go."""
        started = os.path.join(self.folder.name, "started")
        release = os.path.join(self.folder.name, "release")
        command = "|cat > /dev/null; touch %s; while [ -d %s ] && [ ! -e %s ]; do sleep 0.05; done" % (
            started, self.folder.name, release)
        return command, started, release

    def wait_until_printing(self, started):
        deadline = time.monotonic() + PRINTING_TIMEOUT
        while not os.path.exists(started) and time.monotonic() < deadline:
            self.terminal.pump()
        self.assertTrue(os.path.exists(started), "the printer command got the report")

    def test_the_screen_shows_the_message_of_the_report_while_its_pages_go_out(self):
        command, started, release = self.held_printer()
        cases = [
            # option, message on row 10 while printing, its column and colour
            ("4", "THE COMPUTER IS THINKING! PLEASE WAIT FOR RESULTS", 16, "red"),
            ("2", "OUTPUT NOW PRINTING", 30, "brightgreen"),
        ]
        for option, message, column, colour in cases:
            with self.subTest(option=option):
                for path in (started, release):
                    if os.path.exists(path):
                        os.remove(path)
                terminal = self.start("--printer", command)
                terminal.wait_for(TITLE_HEADING)
                terminal.type(HOROSCOPE_START + option + " ")
                self.wait_until_printing(started)
                self.assertEqual(terminal.wait_for(message), TOP + 9)
                cell = self.cell(10, column)
                self.assertEqual((cell.data, cell.fg), (message[0], colour))
                open(release, "w").close()
                terminal.wait_for("ANOTHER HOROSCOPE")
                terminal.close()
                self.terminal = None

    def print_a_held_chart(self, start):
        """Starts the program (with start) and prints a chart to a held printer
        command; the path of the file that lets it go."""
        command, started, release = self.held_printer()
        terminal = start("--printer", command)
        terminal.wait_for(TITLE_HEADING)
        terminal.type(HOROSCOPE_START + "2 ")
        self.wait_until_printing(started)
        return release

    def test_ctrl_z_while_printing_stops_the_program_once_the_printer_operation_is_done(self):
        release = self.print_a_held_chart(self.start_from_shell)
        terminal = self.terminal
        terminal.type(CTRL_Z)
        for _ in range(10):
            terminal.pump(0.05)
            self.assertNotEqual(terminal.state(terminal.program), "T", "the report is not stopped halfway")
        open(release, "w").close()
        terminal.wait_for_state("T")
        terminal.wait_for("Stopped")
        terminal.type("fg\r")
        # The question was drawn before the stop: what counts is the screen drawn after fg.
        terminal.wait_for_state("S")
        terminal.settle()
        self.assertEqual(terminal.wait_for("ANOTHER HOROSCOPE"), TOP + 9)
        terminal.type("N")
        terminal.wait_for("Press Any Key To Continue")

    def test_ctrl_c_ends_the_program_while_a_report_is_held_at_the_printer(self):
        self.print_a_held_chart(self.start)
        terminal = self.terminal
        terminal.type("\x03")
        self.assertEqual(terminal.wait_exit(), 130)
        self.assertRestored()
        terminal.wait_for("zenithgram: interrupted")


class SignalWhilePrintingTest(TerminalCase):
    """SIGTERM while a full report (four pages) goes out, at moments spread over
    its printing: a PDF never gets part of it, and a text file takes it back; a
    file that did not exist before the run and got no whole report is not left."""

    def whole_report(self):
        path = os.path.join(self.folder.name, "whole.txt")
        keys = os.path.join(self.folder.name, "keys")
        with open(keys, "w") as script:
            script.write(HOROSCOPE_START + "1 Nk")
        subprocess.run([BINARY, "--keys", keys, "--printer", path], check=True, capture_output=True)
        with open(path, "rb") as printed:
            return printed.read()

    def test_a_report_cut_short_leaves_nothing_of_itself(self):
        whole = self.whole_report()
        for attempt in range(12):
            for kind in ("pdf", "txt"):
                with self.subTest(attempt=attempt, destination=kind):
                    out = os.path.join(self.folder.name, "cut-%d.%s" % (attempt, kind))
                    terminal = self.start("--printer", out)
                    terminal.wait_for(TITLE_HEADING)
                    terminal.type(HOROSCOPE_START + "1")
                    os.write(terminal.fd, b" ")
                    deadline = time.monotonic() + PRINTING_TIMEOUT
                    while b"OUTPUT NOW PRINTING" not in terminal.output and time.monotonic() < deadline:
                        terminal.pump(0.001)
                    time.sleep(attempt % 4 * 0.0005)
                    terminal.signal(signal.SIGTERM)
                    self.assertEqual(terminal.wait_exit(SIGNAL_BOUND), 128 + signal.SIGTERM)
                    terminal.close()
                    self.terminal = None
                    if not os.path.exists(out):
                        continue
                    if kind == "txt":
                        with open(out, "rb") as printed:
                            self.assertEqual(printed.read(), whole, "only the whole report, or no file")
                    else:
                        info = subprocess.run(["pdfinfo", out], capture_output=True).stdout.decode()
                        self.assertIn("Pages:           4\n", info, "only the whole report, or no file")
                    self.assertEqual(os.listdir(self.folder.name).count(os.path.basename(out) + ".lock"), 0)

class PrinterEndingTest(TerminalCase):
    def shown_lines(self):
        return [line.rstrip() for line in self.terminal.screen.display if line.strip()]

    def test_after_the_screen_the_command_said_its_lines_once_and_where_the_report_went(self):
        command = "|echo request id is office-12; cat >/dev/null; echo done >&2"
        terminal = self.start("--printer", command)
        terminal.wait_for(TITLE_HEADING)
        terminal.type(HOROSCOPE_START + "2 ")
        terminal.wait_for("ANOTHER HOROSCOPE")
        self.assertNotIn("request id", "\n".join(terminal.screen.display), "the command wrote over the screen")
        terminal.type("Nk")
        self.assertEqual(terminal.wait_exit(), 0)
        self.assertRestored()
        lines = self.shown_lines()
        farewell = lines.index(" " * FAREWELL_COLUMN + FAREWELL)
        self.assertEqual(lines[farewell + 1:], [
            "request id is office-12",
            "done",
            # Broken at a word to fit the terminal's 100 columns.
            'zenithgram: 1 report printed to the command "echo request id is office-12; cat >/dev/null; echo done',
            '>&2"',
        ])

    def test_a_signal_while_the_command_holds_the_report_ends_it_too(self):
        cases = [
            ("Ctrl-C", lambda t: t.type("\x03"), 130, "zenithgram: interrupted"),
            ("SIGTERM", lambda t: t.signal(signal.SIGTERM), 128 + signal.SIGTERM, "zenithgram: terminated"),
            ("SIGHUP", lambda t: t.signal(signal.SIGHUP), 128 + signal.SIGHUP, "zenithgram: the terminal hung up"),
        ]
        for number, (name, stop, status, message) in enumerate(cases):
            with self.subTest(name):
                started = os.path.join(self.folder.name, "started-%d" % number)
                marker = sleep_marker(18, number)
                terminal = self.start("--printer", "|touch %s; sleep %s; cat > /dev/null" % (started, marker))
                terminal.wait_for(TITLE_HEADING)
                terminal.type(HOROSCOPE_START + "2 ")
                deadline = time.monotonic() + PRINTING_TIMEOUT
                while not os.path.exists(started) and time.monotonic() < deadline:
                    terminal.pump()
                stop(terminal)
                self.assertEqual(terminal.wait_exit(SIGNAL_BOUND), status)
                self.assertRestored()
                terminal.wait_for(message)
                self.assertEqual(processes_with(marker), [], "the printer command was left running")
                terminal.close()
                self.terminal = None

    def test_a_fifo_that_no_program_reads_fails_with_the_screen_drawn(self):
        fifo = os.path.join(self.folder.name, "printer")
        os.mkfifo(fifo)
        terminal = self.start("--printer", fifo)
        terminal.wait_for(TITLE_HEADING)
        terminal.type(PRINTED_SESSION)
        self.assertEqual(terminal.wait_exit(SIGNAL_BOUND), 1)
        self.assertRestored()
        terminal.wait_for('zenithgram: cannot open printer destination "%s": no program is reading it' % fifo)

    def test_the_last_line_says_where_the_reports_went(self):
        terminal = self.start()
        terminal.wait_for(TITLE_HEADING)
        terminal.type(PRINTED_SESSION)
        self.assertEqual(terminal.wait_exit(), 0)
        self.assertEqual(self.shown_lines()[-2:],
                         [" " * FAREWELL_COLUMN + FAREWELL, "zenithgram: 1 report printed to " + self.printout])


class EndingTest(TerminalCase):
    def test_the_farewell_line_stays_after_a_normal_end(self):
        # Also when standard output goes to a file: the line belongs on the terminal
        # the screen was drawn on.
        redirected = os.path.join(self.folder.name, "stdout.txt")
        for stdout_path in (None, redirected):
            with self.subTest(stdout=stdout_path):
                terminal = self.start(stdout_path=stdout_path)
                terminal.wait_for(TITLE_HEADING)
                terminal.type(ON_SCREEN_SESSION)
                self.assertEqual(terminal.wait_exit(), 0)
                self.assertRestored()
                last = [line for line in terminal.screen.display if line.strip()][-1]
                self.assertEqual(last.rstrip(), " " * FAREWELL_COLUMN + FAREWELL)
                terminal.close()
                self.terminal = None
        with open(redirected, encoding="utf-8") as output:
            self.assertEqual(output.read(), "")

    def test_ctrl_c_and_signals_end_the_program_and_restore_the_terminal(self):
        cases = [
            ("Ctrl-C", lambda t: t.type("\x03"), 130, "zenithgram: interrupted"),
            ("SIGTERM", lambda t: t.signal(signal.SIGTERM), 128 + signal.SIGTERM, "zenithgram: terminated"),
            ("SIGHUP", lambda t: t.signal(signal.SIGHUP), 128 + signal.SIGHUP, "zenithgram: the terminal hung up"),
        ]
        for name, stop, status, message in cases:
            with self.subTest(name):
                terminal = self.start()
                terminal.wait_for(TITLE_HEADING)
                stop(terminal)
                self.assertEqual(terminal.wait_exit(), status)
                self.assertRestored()
                terminal.wait_for(message)
                terminal.close()
                self.terminal = None

    def test_a_terminal_type_that_cannot_be_used_is_refused_with_what_to_do(self):
        advice = "set TERM to the terminal's type, for example xterm-256color"
        cases = [
            ("dumb", "(TERM=dumb): it cannot place the cursor; "),
            ("no-such-terminal", "(TERM=no-such-terminal): "),
            ("", "(TERM is not set): "),
        ]
        for term, reason in cases:
            with self.subTest(term=term):
                terminal = self.start(term=term)
                self.assertEqual(terminal.wait_exit(), 1)
                self.assertRestored()
                terminal.wait_for_message("zenithgram: cannot use the terminal " + reason + advice)
                terminal.close()
                self.terminal = None

    def test_ctrl_s_typed_before_start_up_neither_freezes_the_screen_nor_holds_the_end(self):
        missing = os.path.join(self.folder.name, "missing", "printout.txt")
        cases = [
            # what is started, whether SIGTERM ends it, its status and last message
            ({}, True, 128 + signal.SIGTERM, "zenithgram: terminated"),
            ({"term": "dumb"}, False, 1, "zenithgram: cannot use the terminal (TERM=dumb)"),
            ({"arguments": ("--printer", missing)}, False, 1, "zenithgram: cannot open printer destination"),
        ]
        for start, terminate, status, message in cases:
            with self.subTest(**start):
                terminal = self.start(*start.get("arguments", ()), term=start.get("term", "xterm-256color"),
                                      held=True)
                # Typed before the program runs, the terminal's flow control stops output.
                terminal.type(CTRL_S)
                terminal.start()
                if terminate:
                    terminal.wait_for(TITLE_HEADING)
                    terminal.type(CTRL_S)
                    terminal.signal(signal.SIGTERM)
                self.assertEqual(terminal.wait_exit(), status)
                self.assertRestored()
                self.assertTrue(terminal.input_modes() & termios.IXON, "flow control is back for the shell")
                terminal.wait_for_message(message)
                terminal.close()
                self.terminal = None

    def test_ctrl_z_and_ctrl_backslash_on_the_way_out_neither_stop_nor_kill_the_program(self):
        # A storm of job-control and quit keys right behind Ctrl-C, kept up until
        # the program has ended, in a shell with job control; a few times, for
        # the keys to land at different moments of the way out.
        storm = ((CTRL_Z + CTRL_BACKSLASH) * 20).encode()
        for attempt in range(3):
            with self.subTest(attempt=attempt):
                terminal = self.start_from_shell()
                terminal.wait_for(TITLE_HEADING)
                os.write(terminal.fd, b"\x03" + storm)
                deadline = time.monotonic() + 10
                while terminal.state(terminal.program) not in ENDED and time.monotonic() < deadline:
                    self.assertNotEqual(terminal.state(terminal.program), "T", "stopped on the way out")
                    os.write(terminal.fd, storm)
                    terminal.pump(0.01)
                self.assertIn(terminal.state(terminal.program), ENDED, "the program ended")
                terminal.settle()
                self.assertEqual(terminal.modes() & SHELL_MODES, SHELL_MODES, "the shell's modes are back")
                self.assertTrue(terminal.input_modes() & termios.IXON)
                terminal.type("echo status=$?\r")
                # Ended by the Ctrl-C, not killed by a Ctrl-\\.  (The last message is not
                # looked for: once the shell's modes are back, each Ctrl-\\ makes the
                # terminal throw away the output not yet read.)
                terminal.wait_for("status=130")
                terminal.close()
                self.terminal = None

    def test_a_printer_failure_restores_the_terminal_and_says_why(self):
        terminal = self.start("--printer", "/dev/full")
        terminal.wait_for(TITLE_HEADING)
        terminal.type(PRINTED_SESSION)
        self.assertEqual(terminal.wait_exit(), 1)
        self.assertRestored()
        terminal.wait_for_message(
            'zenithgram: cannot write to printer destination "/dev/full": No space left on device')


if __name__ == "__main__":
    main()
