"""Runs zenithgram in a pseudo-terminal and reads what it shows through pyte."""
import fcntl
import os
import pty
import select
import signal
import struct
import termios
import time

import pyte

READ_CHUNK = 65536
POLL_SECONDS = 0.05
# The program has finished drawing when it has been quiet this long.
QUIET_SECONDS = 0.3
DEFAULT_TIMEOUT = 10.0


FIRST_BRIGHT_FOREGROUND, LAST_BRIGHT_FOREGROUND = 90, 97
FIRST_BRIGHT_BACKGROUND, LAST_BRIGHT_BACKGROUND = 100, 107
BRIGHT_TO_NORMAL = 60


class PcScreen(pyte.Screen):
    """A pyte screen that keeps bright colours (SGR 90-97, 100-107) apart from the
    normal ones, as "bright" + name, instead of turning them into bold."""

    def select_graphic_rendition(self, *attrs):
        bright = {}
        plain = []
        for attr in attrs:
            if FIRST_BRIGHT_FOREGROUND <= attr <= LAST_BRIGHT_FOREGROUND:
                bright["fg"] = "bright" + pyte.graphics.FG_AIXTERM[attr]
                attr -= BRIGHT_TO_NORMAL
            elif FIRST_BRIGHT_BACKGROUND <= attr <= LAST_BRIGHT_BACKGROUND:
                bright["bg"] = "bright" + pyte.graphics.BG_AIXTERM[attr]
                attr -= BRIGHT_TO_NORMAL
            plain.append(attr)
        super().select_graphic_rendition(*plain)
        if bright:
            self.cursor.attrs = self.cursor.attrs._replace(**bright)


class Terminal:
    """A pseudo-terminal of the given size with zenithgram running in it."""

    def __init__(self, binary, arguments=(), columns=100, rows=30, cwd=None, term="xterm-256color",
                 environment=None, stdout_path=None):
        self.screen = PcScreen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)
        self.status = None
        self.output = b""
        pid, fd = pty.fork()
        if pid == 0:
            if cwd:
                os.chdir(cwd)
            os.environ["TERM"] = term
            os.environ.update(environment or {})
            if stdout_path:
                os.dup2(os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC), 1)
            os.execv(binary, [binary, *arguments])
        self.pid, self.fd = pid, fd
        self.resize(columns, rows)

    def resize(self, columns, rows):
        """Gives the terminal a new size; the kernel tells the program."""
        self.screen.resize(rows, columns)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))

    def pump(self, seconds=POLL_SECONDS):
        """Feeds whatever the program wrote within the time to the emulator."""
        ready, _, _ = select.select([self.fd], [], [], seconds)
        if not ready:
            return False
        try:
            data = os.read(self.fd, READ_CHUNK)
        except OSError:
            return False
        self.output += data
        self.stream.feed(data)
        return bool(data)

    def settle(self):
        """Reads until the program has drawn everything it is going to."""
        while self.pump(QUIET_SECONDS):
            pass

    def wait_for(self, text, timeout=DEFAULT_TIMEOUT):
        """Waits until the text is on the screen and the drawing is done; returns
        the row the text is on."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for row, line in enumerate(self.screen.display):
                if text in line:
                    self.settle()
                    return row
            self.pump()
        raise AssertionError("%r never appeared; the screen shows:\n%s" % (text, "\n".join(self.screen.display)))

    def type(self, keys, settle=0.1):
        """Types the keys one at a time, as a person would; a key of several bytes
        (an escape sequence) is sent in one piece, as a terminal sends it."""
        for key in keys:
            os.write(self.fd, key.encode("latin-1") if isinstance(key, str) else key)
            self.pump(settle)

    def signal(self, number):
        os.kill(self.pid, number)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """Reads the last output and returns the exit status (128+N if killed)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump()
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                while self.pump():
                    pass
                self.status = os.waitstatus_to_exitcode(status)
                return self.status if self.status >= 0 else 128 - self.status
        self.signal(signal.SIGKILL)
        raise AssertionError("the program did not end; the screen shows:\n" + "\n".join(self.screen.display))

    def modes(self):
        """The terminal's local modes (echo, canonical input) as the program left them."""
        return termios.tcgetattr(self.fd)[3]

    def close(self):
        if self.status is None:
            try:
                self.signal(signal.SIGKILL)
                os.waitpid(self.pid, 0)
            except (ProcessLookupError, ChildProcessError):
                pass
        os.close(self.fd)

    def cell(self, row, column):
        """The pyte cell at a row and column counted from 0."""
        return self.screen.buffer[row][column]
