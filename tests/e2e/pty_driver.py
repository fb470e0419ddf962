"""Runs zenithgram in a pseudo-terminal and reads what it shows through pyte."""
import fcntl
import os
import pty
import select
import shlex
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
                 environment=None, stdout_path=None, held=False):
        """With held, the program starts only at start(), so that the test can
        type into the terminal before it runs."""
        self.screen = PcScreen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)
        self.status = None
        self.output = b""
        hold_read, self.hold_write = os.pipe()
        pid, fd = pty.fork()
        if pid == 0:
            os.close(self.hold_write)
            if held:
                os.read(hold_read, 1)
            if cwd:
                os.chdir(cwd)
            os.environ["TERM"] = term
            os.environ.update(environment or {})
            if stdout_path:
                os.dup2(os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC), 1)
            os.execv(binary, [binary, *arguments])
        os.close(hold_read)
        self.pid, self.fd = pid, fd
        self.resize(columns, rows)
        if not held:
            os.close(self.hold_write)
            self.hold_write = None

    def start(self):
        """Lets a held program start."""
        if self.hold_write is not None:
            os.write(self.hold_write, b"!")
            os.close(self.hold_write)
            self.hold_write = None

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

    def wait_for_message(self, message, timeout=DEFAULT_TIMEOUT):
        """Waits until the message is on the screen, also when it is broken into
        several lines."""
        wanted = " ".join(message.split())
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if wanted in " ".join(" ".join(self.screen.display).split()):
                return
            self.pump()
        raise AssertionError("%r never appeared; the screen shows:\n%s" % (message, "\n".join(self.screen.display)))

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

    def input_modes(self):
        """The terminal's input modes (flow control) as the program left them."""
        return termios.tcgetattr(self.fd)[0]

    def state(self, pid=None):
        """The process state letter of /proc (R, S, T for stopped, ...); None once
        the process is gone."""
        try:
            with open("/proc/%d/stat" % (pid or self.pid)) as stat:
                return stat.read().rsplit(")", 1)[1].split()[0]
        except (FileNotFoundError, ProcessLookupError):
            return None

    def close(self):
        self.start()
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


class ShellTerminal(Terminal):
    """A job-control shell (dash -i) in the pseudo-terminal, with the program
    started from it as a job, so that Ctrl-Z and fg work as for a user."""

    PROMPT = "$ "

    def __init__(self, binary, arguments=(), columns=100, rows=30, environment=None):
        environment = dict(environment or {}, PS1=self.PROMPT, ENV="")
        super().__init__("/bin/dash", ["-i"], columns, rows, environment=environment)
        self.wait_for(self.PROMPT)
        self.type(" ".join(shlex.quote(word) for word in [binary, *arguments]) + "\r", settle=0)
        self.program = self.wait_for_child()

    def wait_for_child(self, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with open("/proc/%d/task/%d/children" % (self.pid, self.pid)) as children:
                pids = children.read().split()
            if pids:
                return int(pids[0])
            self.pump()
        raise AssertionError("the shell started no program")

    def wait_for_state(self, wanted, timeout=DEFAULT_TIMEOUT):
        """Waits until the program's process state is the one wanted."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.state(self.program) == wanted:
                return
            self.pump()
        raise AssertionError("the program never reached state %s" % wanted)

    def close(self):
        try:
            os.kill(self.program, signal.SIGKILL)
            os.waitpid(self.program, 0)
        except (ProcessLookupError, ChildProcessError):
            pass
        super().close()
