"""What the end-to-end tests share: the program under test and the key scripts."""
import os
import pty
import resource
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The path of the built program: the first argument, else ZENITHGRAM_BINARY.
BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.environ["ZENITHGRAM_BINARY"])

# Title key, 5 March 1955, the name ann, then the option.
HOROSCOPE_START = "x55\r3\r5\rYann\rY"
# Option 5, the reading on the screen: two pages, no to another horoscope, and the
# key on the end-of-session screen.
ON_SCREEN_SESSION = HOROSCOPE_START + "5  Nk"
# Option 2, the star chart: the key that says the printer is ready, then no more.
PRINTED_SESSION = HOROSCOPE_START + "2 Nk"
FAREWELL = "Thank You for Using Zenithgram"
FAREWELL_COLUMN = 24  # counted from 0: the line is centred on 80 columns

# The program ends within a second of a signal; ten times that is the bound.
SIGNAL_BOUND = 10.0
# The exit status that ctest is told means "skipped" (SKIP_RETURN_CODE).
SKIPPED_STATUS = 77


def pdf_pages(pdf):
    """The number of pages pdfinfo counts in the PDF."""
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True).stdout.decode()
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


def sleep_marker(seconds, case):
    """A sleep's length that names the command running it: the case and this test
    process's id in its decimals, so that two suites running at once never see
    each other's commands."""
    return "%d.%d%07d" % (seconds, case, os.getpid())


def processes_with(marker):
    """The ids of the running processes whose command line holds the marker."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                if marker.encode() in cmdline.read():
                    found.append(int(entry))
        except OSError:
            pass
    return found


def mount_tmpfs(folder, options):
    """Mounts a small tmpfs on the folder; the reason when that is not permitted,
    without mount's name and the folder's, so that every refusal reads alike."""
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "zenithgram-test", folder],
                            capture_output=True)
    if result.returncode == 0:
        return None
    first_line = (result.stderr.decode().strip().splitlines() or ["mount failed"])[0]
    return first_line.rsplit(": ", 1)[-1].rstrip(".")


def unmount(folder):
    subprocess.run(["umount", "-l", folder], capture_output=True)


def small_disk(test, folder, options="size=64k"):
    """A tmpfs on a new folder for the length of the test; the test is skipped where
    mounting is not permitted."""
    os.mkdir(folder)
    problem = mount_tmpfs(folder, options)
    if problem:
        test.skipTest("cannot mount a small tmpfs: " + problem)
    test.addCleanup(unmount, folder)
    return folder


def file_size_limit(size):
    """A function for Popen's preexec_fn that limits the size of every file the
    program writes, as a full disk does for the file it fills: a write past the
    limit fails (EFBIG instead of SIGXFSZ, which would end the program)."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def signal_when(test, arguments, reached, number, timeout, cwd=None):
    """Runs the program with the arguments and sends it the signal once reached(the
    running program) is true (or the run has ended, or the timeout has passed).
    Returns the standard error of a run the signal ended, whose status the test
    checks: 128 + the signal's number, or the signal itself for SIGKILL, which the
    program cannot take; None for a run that was done before the signal came."""
    program = subprocess.Popen([BINARY, *arguments], cwd=cwd, stderr=subprocess.PIPE)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and program.poll() is None:
        if reached(program):
            break
    program.send_signal(number)
    errors = program.communicate(timeout=timeout)[1].decode()
    if program.returncode == 0:
        return None
    ended = -number if number == signal.SIGKILL else 128 + number
    test.assertEqual(program.returncode, ended, errors)
    return errors


def signal_once_grown(test, arguments, output, grown, number, timeout, cwd=None):
    """signal_when the file output holds grown bytes."""
    return signal_when(test, arguments,
                       lambda program: os.path.exists(output) and os.path.getsize(output) >= grown,
                       number, timeout, cwd)


def main():
    """Runs the suite's tests (those named on the command line, else all).  A run
    that passed but skipped any test ends with SKIPPED_STATUS and a line per skip,
    so that ctest reports it as skipped and not as passed."""
    result = unittest.main(exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    for test, reason in result.skipped:
        print("skipped %s: %s" % (test.id(), reason))
    sys.exit(SKIPPED_STATUS if result.skipped else 0)


class FolderTest(unittest.TestCase):
    """A test with a fresh folder, self.path, of its own.  The folder goes last, after
    whatever the test mounted in it."""
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.path = self.folder.name

    def file(self, name, text):
        """Writes a UTF-8 text file into the folder as given, line ends and all."""
        path = os.path.join(self.path, name)
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(text)
        return path


def one_line(text):
    """A message as one line: the program breaks long ones at blanks."""
    return " ".join(text.split())


def run_with_terminal_stderr(arguments, cwd, timeout=60):
    """Runs the program with standard error on a pseudo-terminal; its status and
    what the terminal got."""
    master, slave = pty.openpty()
    program = subprocess.Popen([BINARY, *arguments], cwd=cwd, stdout=subprocess.DEVNULL, stderr=slave)
    os.close(slave)
    seen = b""
    while True:
        ready, _, _ = select.select([master], [], [], timeout)
        try:
            data = os.read(master, 4096) if ready else b""
        except OSError:
            data = b""
        if not data:
            break
        seen += data
    os.close(master)
    return program.wait(timeout=timeout), seen
