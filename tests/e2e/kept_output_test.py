"""What was written stays written: an output named by one of the program's own
streams, a batch killed with SIGKILL and resumed, a slow reader of the printer
bytes under each ending signal, and a signal while another program holds the
text file's lock."""
import fcntl
import os
import random
import re
import signal
import subprocess
import threading
import time

from e2e_support import (BINARY, PRINTED_SESSION, SIGNAL_BOUND, FolderTest, main, one_line,
                         signal_once_grown, signal_when)

TIMEOUT = 60
TITLE = b"ASTROLOGICAL NATAL HOROSCOPE FOR"
ONE = ["--birth", "1955-03-05", "--name", "Ada", "--report"]


def run(arguments, cwd=None, timeout=TIMEOUT):
    return subprocess.run([BINARY, *arguments], cwd=cwd, capture_output=True, timeout=timeout)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def batch_file(path, rows, report="full"):
    with open(path, "w") as out:
        out.write("date,name,report\n")
        for row in range(1, rows + 1):
            out.write("19%02d-%02d-%02d,ROW %d,%s\n" % (row % 100, row % 12 + 1, row % 28 + 1, row,
                                                        report))
    return path


def report_starts(printout):
    """Where each report of kind full or chart begins in a printout: at its title line."""
    starts = []
    at = printout.find(TITLE)
    while at >= 0:
        starts.append(printout.rfind(b"\n", 0, at) + 1)
        at = printout.find(TITLE, at + 1)
    return starts + [len(printout)]


def whole_reports(printed, expected):
    """How many of the expected reports the printed bytes begin with, whole."""
    bounds = report_starts(expected)
    count = 0
    while count + 1 < len(bounds) and printed[:bounds[count + 1]] == expected[:bounds[count + 1]]:
        count += 1
    return count, bounds


def said_complete(errors):
    tail = one_line(errors).split("complete before it: ", 1)[1]
    return 0 if tail.startswith("nothing") else int(tail.split(" ", 1)[0])


class OwnStreamsTest(FolderTest):
    """A path that names one of the program's own streams is written through the
    stream, as >> appends: what the shell put there before and after stays."""

    def test_a_path_naming_an_open_stream_keeps_what_else_the_stream_holds(self):
        positions = run([*ONE, "positions"]).stdout
        chart = run([*ONE, "chart", "--printer", "-"]).stdout
        zenithgram = "'%s' --birth 1955-03-05 --name Ada --report" % BINARY
        cases = [
            ("--output /dev/stdout >> all", "positions --output /dev/stdout >> all", b"keep\n" + positions),
            ("--output /dev/stderr 2>> all", "positions --output /dev/stderr 2>> all",
             b"keep\n" + positions),
            ("--output /dev/fd/3 3>> all", "positions --output /dev/fd/3 3>> all", b"keep\n" + positions),
            ("--output all >> all", "positions --output all >> all", b"keep\n" + positions),
            ("--printer all >> all", "chart --printer all >> all", b"keep\n" + chart),
            ("( echo header; --output /dev/stdout; echo footer ) > all",
             "( echo header; %s positions --output /dev/stdout; echo footer ) > all" % zenithgram,
             b"header\n" + positions + b"footer\n"),
            ("( echo header; --printer /dev/stdout; echo footer ) > all",
             "( echo header; %s chart --printer /dev/stdout; echo footer ) > all" % zenithgram,
             b"header\n" + chart + b"footer\n"),
            ("--printer - --output /dev/stdout > all", "chart --printer - --output /dev/stdout > all",
             chart),
        ]
        for name, command, expected in cases:
            with self.subTest(name):
                self.file("all", "keep\n")
                if not command.startswith("("):
                    command = zenithgram + " " + command
                result = subprocess.run(["sh", "-c", command], cwd=self.path, capture_output=True,
                                        timeout=TIMEOUT)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(read(os.path.join(self.path, "all")), expected)

    def test_a_batch_that_would_mix_printer_bytes_and_positions_in_one_stream_is_refused(self):
        self.file("mixed.csv", "date,name,report\n1955-03-05,A,chart\n1955-03-06,B,positions\n")
        self.file("all", "keep\n")
        result = subprocess.run(["sh", "-c", "'%s' --batch mixed.csv --printer - --output /dev/stdout "
                                 ">> all" % BINARY], cwd=self.path, capture_output=True, timeout=TIMEOUT)
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn("to standard output; give each its own place; nothing printed",
                      one_line(result.stderr.decode()))
        self.assertEqual(read(os.path.join(self.path, "all")), b"keep\n")


class KilledBatchTest(FolderTest):
    """SIGKILL cannot be caught: a batch killed while it appends a group can leave
    part of it.  The next run that appends to the file cuts that part back, so a
    resumed run completes the file byte for byte."""
    ROWS = 400
    KILLS = 24

    def skip_without_user_attributes(self):
        """The note of an append under way is a user attribute of the file, which some
        file systems (tmpfs before Linux 6.6, NFS, vfat) do not keep."""
        probe = os.path.join(self.path, "probe")
        with open(probe, "wb"):
            pass
        try:
            os.setxattr(probe, "user.zg.probe", b"1")
        except OSError as error:
            self.skipTest("the test folder's file system keeps no user attributes: " + error.strerror)
        finally:
            os.remove(probe)

    def test_a_batch_killed_anywhere_and_resumed_makes_the_uninterrupted_file(self):
        self.skip_without_user_attributes()
        batch = batch_file(os.path.join(self.path, "people.csv"), self.ROWS)
        whole = os.path.join(self.path, "whole.txt")
        self.assertEqual(run(["--batch", batch, "--printer", whole]).returncode, 0)
        expected = read(whole)
        out = os.path.join(self.path, "out.txt")
        generator = random.Random(29)
        torn = 0
        for kill in range(self.KILLS):
            # Past a group's first bytes, so that the kill comes while a group goes in.
            grown = generator.randrange(1, len(expected) * 9 // 10)
            with self.subTest(kill=kill, grown=grown):
                if os.path.exists(out):
                    os.remove(out)
                signal_once_grown(self, ["--batch", batch, "--printer", out], out, grown,
                                  signal.SIGKILL, TIMEOUT)
                printed = read(out) if os.path.exists(out) else b""
                complete, bounds = whole_reports(printed, expected)
                # What is past the whole reports is the start of the next one, if anything.
                self.assertEqual(printed[bounds[complete]:], expected[bounds[complete]:len(printed)])
                cut = len(printed) > bounds[complete]
                torn += cut
                if complete == self.ROWS:
                    continue  # the batch was done before the kill came
                resumed = run(["--batch", batch, "--printer", out, "--from-row", str(complete + 1)])
                self.assertEqual(resumed.returncode, 0, resumed.stderr)
                if cut:
                    self.assertIn("that a run killed while printing had begun; they were taken out",
                                  one_line(resumed.stderr.decode()))
                again = read(out)
                self.assertTrue(again == expected, "the resumed file differs from the whole one: "
                                "%d bytes of %d, %d whole reports and %d bytes killed, then %s" % (
                                    len(again), len(expected), complete, len(printed),
                                    resumed.stderr.decode()))
        self.assertGreater(torn, 0, "no kill came while a group went in: the test saw no torn file")


def written_beside(pid, folder, batch):
    """The size of the largest file in the folder that the process has open for
    writing, named or not yet (the batch file aside); 0 when there is none."""
    largest = 0
    fds = "/proc/%d/fd" % pid
    try:
        entries = os.listdir(fds)
    except OSError:
        return 0
    for entry in entries:
        try:
            target = os.readlink(os.path.join(fds, entry))
            if target.startswith(folder) and target != batch:
                largest = max(largest, os.stat(os.path.join(fds, entry)).st_size)
        except OSError:
            pass
    return largest


class ResumedPositionsTest(FolderTest):
    """A positions batch stopped by a signal keeps the horoscopes before the row
    it names in the file, and the same command with --from-row goes on with the
    file: the rest appended, no second header, the file of an uninterrupted run."""
    ROWS = 6000

    def test_the_command_the_stop_message_gives_completes_the_file(self):
        batch = batch_file(os.path.join(self.path, "people.csv"), self.ROWS, "positions")
        stopped = 0
        for form, name in (("csv", "big.csv"), ("json", "big.json")):
            whole = os.path.join(self.path, "whole." + form)
            self.assertEqual(run(["--batch", batch, "--format", form, "--output", whole]).returncode, 0)
            expected = read(whole)
            for grown in (1, len(expected) // 3, len(expected) * 3 // 4):
                with self.subTest(form=form, grown=grown):
                    out = os.path.join(self.path, name)
                    with open(out, "wb") as old:
                        old.write(b"an older file\n")
                    arguments = ["--batch", batch, "--format", form, "--output", out]
                    # The run writes a file of its own, which takes the name at the end.
                    errors = signal_when(
                        self, arguments,
                        lambda program: written_beside(program.pid, self.path, batch) >= grown,
                        signal.SIGTERM, TIMEOUT, cwd=self.path)
                    if errors is None:
                        continue  # the batch was done before the signal came
                    stopped += 1
                    row = int(re.search(r"--from-row (\d+)", errors).group(1))
                    kept = read(out)
                    self.assertTrue(expected.startswith(kept), errors)
                    if row > 1:
                        done = "1 horoscope" if row == 2 else "%d horoscopes" % (row - 1)
                        self.assertIn("the positions of %s written to %s" % (done, out),
                                      one_line(errors))
                    resumed = run([*arguments, "--from-row", str(row)], cwd=self.path)
                    self.assertEqual(resumed.returncode, 0, resumed.stderr)
                    self.assertTrue(read(out) == expected, "the resumed file differs: %s" % errors)
        self.assertGreater(stopped, 0, "every batch was done before its signal came")


class SlowReader:
    """Reads a stream a little at a time; stalled, it stops reading once it has
    the given number of bytes, until it is let go."""

    def __init__(self, stream, program, stall_after=None):
        self.stream = stream
        self.program = program
        self.stall_after = stall_after
        self.received = b""
        self.released = threading.Event()
        self.thread = threading.Thread(target=self.read_all)
        self.thread.start()

    def read_all(self):
        while True:
            if self.stall_after is not None and len(self.received) >= self.stall_after:
                self.released.wait()
            data = os.read(self.stream, 1024)
            # A FIFO reads as ended also before the program has opened it.
            if not data and self.program.poll() is not None:
                break
            if not data:
                time.sleep(0.01)
            self.received += data
            time.sleep(0.002)

    def finish(self):
        self.released.set()
        self.thread.join(TIMEOUT)
        os.close(self.stream)
        return self.received


class SignalledStreamTest(FolderTest):
    """The printer bytes to a pipe or a FIFO that is slow to read them: a report
    under way when a signal comes is finished within the grace time, or the
    message says that the stream ends in a cut report; nothing of the next is
    written."""
    ROWS = 40
    SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)

    def start(self, kind, batch):
        """The program writing to the stream of the kind, and the read end."""
        if kind == "pipe":
            read_end, write_end = os.pipe()
            program = subprocess.Popen([BINARY, "--batch", batch, "--printer", "-"], stdout=write_end,
                                       stderr=subprocess.PIPE)
            os.close(write_end)
            return program, read_end
        fifo = os.path.join(self.path, "fifo-%d" % len(os.listdir(self.path)))
        os.mkfifo(fifo)
        reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        os.set_blocking(reader, True)
        if kind == "fifo on standard output":
            writer = os.open(fifo, os.O_WRONLY)
            program = subprocess.Popen([BINARY, "--batch", batch, "--printer", "-"], stdout=writer,
                                       stderr=subprocess.PIPE)
            os.close(writer)
        else:
            program = subprocess.Popen([BINARY, "--batch", batch, "--printer", fifo],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return program, reader

    def test_a_signal_leaves_whole_reports_or_says_where_the_stream_is_cut(self):
        batch = batch_file(os.path.join(self.path, "people.csv"), self.ROWS)
        expected = run(["--batch", batch, "--printer", "-"]).stdout
        bounds = report_starts(expected)
        for kind in ("pipe", "fifo on standard output", "fifo as the printer"):
            for number in self.SIGNALS:
                for stalled in (False, True):
                    with self.subTest(kind=kind, signal=number.name, stalled=stalled):
                        self.signalled_run(kind, batch, number, stalled, expected, bounds)

    def signalled_run(self, kind, batch, number, stalled, expected, bounds):
        program, stream = self.start(kind, batch)
        # Half way through a report, well past what the pipe holds.
        middle = bounds[12] + (bounds[13] - bounds[12]) // 2
        reader = SlowReader(stream, program, middle if stalled else None)
        try:
            deadline = time.monotonic() + TIMEOUT
            while time.monotonic() < deadline and len(reader.received) < middle - 4096:
                time.sleep(0.001)
            if stalled:
                time.sleep(0.2)  # the program now waits for room in the middle of a report
            program.send_signal(number)
            errors = program.communicate(timeout=SIGNAL_BOUND)[1].decode()
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
            received = reader.finish()
        self.assertEqual(program.returncode, 128 + number if number != signal.SIGINT else 130, errors)
        complete = said_complete(errors)
        self.assertEqual(received[:bounds[complete]], expected[:bounds[complete]])
        cut = re.search(r"ends in a cut report \((\d+) of its (\d+) bytes\)", one_line(errors))
        if cut:
            self.assertTrue(stalled, errors)
            self.assertEqual(int(cut.group(2)), bounds[complete + 1] - bounds[complete])
            self.assertEqual(received[bounds[complete]:],
                             expected[bounds[complete]:bounds[complete] + int(cut.group(1))])
        else:
            self.assertEqual(len(received), bounds[complete], "bytes of a report not called complete")


class HeldLockTest(FolderTest):
    """Another program holds the lock on the text file: a signal ends the wait
    within a second, with one message, and nothing is written."""

    def test_a_signal_ends_the_wait_for_another_programs_lock(self):
        batch = batch_file(os.path.join(self.path, "people.csv"), 30)
        keys = self.file("keys", PRINTED_SESSION)
        cases = [
            ("batch", ["--batch", batch, "--printer", "out.txt"], "--from-row 1"),
            ("one horoscope", [*ONE, "full", "--printer", "out.txt"], None),
            ("dialogue", ["--keys", keys, "--printer", "out.txt"], None),
        ]
        out = os.path.join(self.path, "out.txt")
        for name, arguments, go_on in cases:
            for number in (signal.SIGINT, signal.SIGTERM):
                with self.subTest(name, signal=number.name):
                    with open(out, "wb") as held:
                        held.write(b"earlier\f\r\n")
                        held.flush()
                        fcntl.flock(held, fcntl.LOCK_EX)
                        program = subprocess.Popen([BINARY, *arguments], cwd=self.path,
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                        time.sleep(0.5)
                        self.assertIsNone(program.poll(), "it did not wait for the lock")
                        program.send_signal(number)
                        errors = program.communicate(timeout=SIGNAL_BOUND)[1].decode()
                    status = 130 if number == signal.SIGINT else 128 + number
                    self.assertEqual(program.returncode, status, errors)
                    word = "interrupted" if number == signal.SIGINT else "terminated"
                    self.assertEqual(errors.count(word), 1, errors)
                    self.assertIn("while another program held the lock on \"out.txt\"", one_line(errors))
                    if go_on:
                        self.assertIn(go_on, errors)
                    self.assertEqual(read(out), b"earlier\f\r\n")


if __name__ == "__main__":
    main()
