#include "backends/terminal/terminal_modes.h"

#include <termios.h>
#include <unistd.h>

namespace zg {
namespace {

termios savedModes{};
int savedFd = -1;

}  // namespace

void TakeOverTerminalModes(int fd) {
  if (savedFd >= 0 || tcgetattr(fd, &savedModes) != 0) return;
  savedFd = fd;
  termios modes = savedModes;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  // Ctrl-Z and Ctrl-\ are bytes from the start to the end, in the program modes
  // and on the way out alike: as signals they would stop or kill the program
  // halfway, and throw away the output not yet shown (the last message).
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  modes.c_cc[VQUIT] = _POSIX_VDISABLE;
  tcsetattr(fd, TCSANOW, &modes);
  LetOutputFlow(fd);
}

void GiveBackTerminalModes(bool discardTypedAhead) {
  if (savedFd < 0) return;
  if (discardTypedAhead) tcflush(savedFd, TCIFLUSH);
  // At once, not after the output drains: nothing may wait on the terminal now.
  tcsetattr(savedFd, TCSANOW, &savedModes);
  savedFd = -1;
}

void LetOutputFlow(int fd) { tcflow(fd, TCOON); }

}  // namespace zg
