"""Input that works against the run: values that would drive the terminal, a FIFO
nobody writes to or reads from, a file named as both input and output, standard
input that is not at its start, and a batch file changed while the run prints
from it."""
import os
import pty
import select
import signal
import subprocess
import time

from e2e_support import BINARY, main, FolderTest, one_line

TIMEOUT = 60
HEADER = b"date,name,report\n"
# Long enough to see the program waiting for the other end of a FIFO.
SETTLE_LIMIT = 5.0


def run(arguments, cwd=None, stdin=None):
    return subprocess.run([BINARY, *arguments], cwd=cwd, capture_output=True, timeout=TIMEOUT,
                          stdin=stdin)


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)
    return path


def read(path):
    with open(path, "rb") as f:
        return f.read()


def nothing_raw(errors):
    """Standard error holds UTF-8 text with no control character but the line ends."""
    try:
        text = errors.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return all(ch == "\n" or (" " <= ch != "\x7f" and not "\x80" <= ch <= "\x9f") for ch in text)


class EscapedValuesTest(FolderTest):
    def test_values_reach_standard_error_escaped(self):
        one = ["--name", "a", "--report", "full"]
        batch = os.path.join(self.path, "people.csv")
        cases = [
            (["--birth", "\x1b[2J", *one], 'date "<U+001B>[2J": not a date'),
            (["--birth", "1955-03-05", "--name", "a", "--report", "\x1b]2;owned\x07"],
             'report "<U+001B>]2;owned<U+0007>": not one of'),
            (["--birth", "1955-03-05\u009b6n", *one], 'date "1955-03-05<U+009B>6n"'),
            ([b"--birth", b"\xff1955-03-05", *one], 'date "<0xFF>1955-03-05"'),
            (["--birth", "1955-03-05", "--time", "12:00\x1b[2J", "--sky", "true", *one],
             "time 12:00<U+001B>[2J: not a time"),
            (["\x1b[2J"], 'unexpected argument "<U+001B>[2J"'),
            (["--\x1b[2J"], "unknown option \"--<U+001B>[2J\""),
            (["--batch", "missing\x1b[2J.csv"], 'the batch file "missing<U+001B>[2J.csv"'),
            (["--batch", batch], "people.csv:2: date \"<U+001B>[2J\": not a date"),
            (["--batch", batch], 'people.csv:3: report "chart<U+001B>]2;x<U+0007>": not one'),
            (["--batch", batch], "people.csv:4: a NUL byte, which no text holds"),
        ]
        write(batch, HEADER + b"\x1b[2J,a,full\n1955-03-05,b,chart\x1b]2;x\x07\n"
              b"1955-03-05\x00,c,full\n")
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                result = run([*arguments, "--printer", "out.txt"], cwd=self.path)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertTrue(nothing_raw(result.stderr), result.stderr)
                self.assertIn(message, one_line(result.stderr.decode()))
                self.assertFalse(os.path.exists(os.path.join(self.path, "out.txt")))


def waiting_for_the_other_end(pid):
    """Whether the process waits in the open of a FIFO (the kernel's wait channel)."""
    try:
        with open("/proc/%d/wchan" % pid) as wchan:
            return wchan.read() == "wait_for_partner"
    except OSError:
        return False


class FifoTest(FolderTest):
    def test_a_signal_while_a_fifo_waits_for_a_writer_ends_the_run_by_the_signal(self):
        fifo = os.path.join(self.path, "fifo")
        os.mkfifo(fifo)
        cases = [(signal.SIGINT, 130), (signal.SIGHUP, 129), (signal.SIGTERM, 143)]
        for option in ("--batch", "--keys"):
            for number, status in cases:
                with self.subTest(option=option, signal=number):
                    program = subprocess.Popen([BINARY, option, fifo, "--printer", "out.txt"],
                                               cwd=self.path, stderr=subprocess.PIPE)
                    deadline = time.monotonic() + SETTLE_LIMIT
                    while not waiting_for_the_other_end(program.pid) and time.monotonic() < deadline:
                        time.sleep(0.01)
                    program.send_signal(number)
                    errors = program.communicate(timeout=TIMEOUT)[1]
                    self.assertEqual(program.returncode, status, errors)
                    self.assertNotIn(b"Interrupted system call", errors)


    def test_output_to_a_fifo_nobody_reads_says_on_a_terminal_that_it_waits(self):
        fifo = os.path.join(self.path, "fifo")
        os.mkfifo(fifo)
        positions = ["--birth", "1955-03-05", "--name", "ann", "--report", "positions", "--output", fifo]
        for quiet in ([], ["-q"]):
            with self.subTest(quiet=quiet):
                master, slave = pty.openpty()
                program = subprocess.Popen([BINARY, *positions, *quiet], cwd=self.path, stderr=slave)
                os.close(slave)
                deadline = time.monotonic() + SETTLE_LIMIT
                while not waiting_for_the_other_end(program.pid) and time.monotonic() < deadline:
                    time.sleep(0.01)
                said = b""
                while select.select([master], [], [], 0.2)[0]:
                    said += os.read(master, 4096)
                with open(fifo, "rb") as reader:
                    figures = reader.read()
                self.assertEqual(program.wait(timeout=TIMEOUT), 0)
                os.close(master)
                self.assertTrue(figures.startswith(b"date,time,name,"), figures[:40])
                waiting = b"zenithgram: waiting for a program to read the FIFO \"%s\"" % fifo.encode()
                self.assertEqual(waiting in b" ".join(said.split()), not quiet, said)
        # Without a terminal nobody is there to be told.
        program = subprocess.Popen([BINARY, *positions], cwd=self.path, stderr=subprocess.PIPE)
        with open(fifo, "rb") as reader:
            reader.read()
        self.assertEqual(program.communicate(timeout=TIMEOUT)[1], b"")


    def test_a_reader_that_closes_standard_output_is_said_to_have_closed_it(self):
        rows = HEADER + b"".join(b"19%02d-01-01,p%d,positions\n" % (year, year) for year in range(10, 90))
        write(os.path.join(self.path, "people.csv"), rows)
        for data in (["--format", "json"], ["--format", "csv"]):
            with self.subTest(data=data):
                program = subprocess.Popen([BINARY, "--batch", "people.csv", *data], cwd=self.path,
                                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                program.stdout.read(10)
                program.stdout.close()
                errors = one_line(program.communicate(timeout=TIMEOUT)[1].decode())
                self.assertEqual(program.returncode, 1, errors)
                self.assertIn("cannot write to standard output: the program reading it closed it",
                              errors)
                self.assertRegex(errors, r"complete before it: the positions of \d+ horoscopes? "
                                         r"written to standard output, which the program reading it "
                                         r"then closed \(it may not have read them all\)")


class SameFileTest(FolderTest):
    def test_a_file_named_as_input_and_output_is_refused_before_anything_is_written(self):
        rows = HEADER + b"1955-03-05,ann,chart\n"
        keys = b"x55\r3\r5\rYann\rY2 Nk"
        write(os.path.join(self.path, "b.csv"), rows)
        write(os.path.join(self.path, "b.pdf"), rows)
        write(os.path.join(self.path, "k"), keys)
        write(os.path.join(self.path, "zenithgram-printout.txt"), keys)
        write(os.path.join(self.path, "b.pdf.lock"), keys)
        os.link(os.path.join(self.path, "b.csv"), os.path.join(self.path, "hard.csv"))
        os.symlink("k", os.path.join(self.path, "link"))
        cases = [
            (["--batch", "b.csv", "--printer", "b.csv"], None,
             '--batch "b.csv" and --printer "b.csv" are one file'),
            (["--batch", "b.csv", "--printer", "./hard.csv"], None, "are one file"),
            (["--batch", "b.pdf", "--printer", "b.pdf"], None, "are one file"),
            (["--batch", "-", "--printer", "b.csv"], "b.csv",
             '--batch - (standard input) and --printer "b.csv" are one file'),
            (["--keys", "k", "--printer", "k"], None, "a run never writes into its own input"),
            (["--keys", "k", "--screen-log", "link"], None, "are one file"),
            (["--keys", "zenithgram-printout.txt"], None,
             "and the default printer destination \"zenithgram-printout.txt\" are one file"),
            (["--keys", "-", "--screen-log", "k"], "k", "are one file"),
            (["--keys", "k", "--screen-log", "log", "--printer", "log"], None,
             '--screen-log "log" and --printer "log" are one file; give each its own file'),
            # The lock file a PDF is written under is one of the run's files too.
            (["--batch", "b.csv", "--printer", "b.pdf", "--output", "b.pdf.lock"], None,
             'the lock file of --printer "b.pdf.lock" and --output "b.pdf.lock" are one file'),
            (["--keys", "b.pdf.lock", "--printer", "b.pdf"], None,
             "a run never writes into its own input"),
        ]
        for arguments, stdin, message in cases:
            with self.subTest(arguments=arguments):
                before = {name: read(os.path.join(self.path, name)) for name in os.listdir(self.path)
                          if not os.path.islink(os.path.join(self.path, name))}
                with open(os.path.join(self.path, stdin or "k"), "rb") as standard_input:
                    result = run(arguments, cwd=self.path, stdin=standard_input)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(message, one_line(result.stderr.decode()))
                after = {name: read(os.path.join(self.path, name)) for name in os.listdir(self.path)
                         if not os.path.islink(os.path.join(self.path, name))}
                self.assertEqual(after, before)
        # A terminal or /dev/null may be both.
        self.assertEqual(run(["--keys", "/dev/null", "--printer", "/dev/null"]).returncode, 3)


class BatchFromStandardInputTest(FolderTest):
    def test_standard_input_not_at_its_start_is_read_again_from_where_it_stood(self):
        path = write(os.path.join(self.path, "rows.csv"),
                     HEADER + b"1955-13-05,wrong,chart\n" + HEADER + b"1955-03-05,right,chart\n")
        out = os.path.join(self.path, "out.txt")
        with open(path, "rb") as standard_input:
            skipped = len(standard_input.readline()) + len(standard_input.readline())
            os.lseek(standard_input.fileno(), skipped, os.SEEK_SET)
            result = run(["--batch", "-", "--printer", out], stdin=standard_input)
        self.assertEqual(result.returncode, 0, result.stderr)
        printed = read(out)
        self.assertIn(b"HOROSCOPE FOR RIGHT\r\n", printed)
        self.assertNotIn(b"WRONG", printed)


class ChangedBatchFileTest(FolderTest):
    def test_the_run_stops_at_the_row_where_the_change_was_found(self):
        # The first row's printer command changes row 4,000 in place, far beyond
        # what the reader has read ahead; the others are readings on standard output.
        rows = [b"1955-03-05,first,chart"] + [b"1955-03-05,r%d,screen" % i for i in range(2, 5001)]
        data = HEADER + b"\n".join(rows) + b"\n"
        batch = write(os.path.join(self.path, "b.csv"), data)
        offset = data.index(b"\n1955-03-05,r4000,") + 1
        command = "|cat >/dev/null; printf 1999-13 | dd of=b.csv bs=1 seek=%d conv=notrunc 2>/dev/null"
        result = run(["--batch", batch, "--printer", command % offset], cwd=self.path)
        self.assertEqual(result.returncode, 1, result.stderr)
        errors = one_line(result.stderr.decode())
        self.assertIn("b.csv:4001: the file has changed since it was checked", errors)
        self.assertIn("stopped at %s:4001 (row 4000 of 5000); complete before it: 1 report" % batch,
                      errors)
        self.assertIn("and 3998 readings written to standard output", errors)


if __name__ == "__main__":
    main()
