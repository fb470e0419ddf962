#include "backends/terminal/terminal_view.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "backends/posix/signal_events.h"
#include "backends/terminal/screen_fit.h"
#include "backends/terminal/terminal_modes.h"
#include "devices/control_characters.h"
#include "devices/cp437.h"
#include "devices/device_failure.h"

namespace zg {
namespace {

// Escape sequences of cursor keys arrive within a few milliseconds.
constexpr int ESCAPE_DELAY_MS = 25;
constexpr int CURSOR_VISIBLE = 1;
constexpr int CURSOR_HIDDEN = 0;
constexpr const char* TERMINAL_DEVICE = "/dev/tty";
constexpr char32_t FIRST_NON_ASCII_GLYPH = 0x80;

bool RowBlinks(const Screen& screen, int row) {
  for (int column = 1; column <= Screen::COLUMNS; ++column) {
    if (screen.At(row, column).blink) return true;
  }
  return false;
}

bool RowBlank(const Screen& screen, int row) {
  return screen.RowText(row).find_first_not_of(' ') == std::string::npos;
}

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The screen must not be drawn into a file that standard output was sent to.
// Closed on exec ("e"): a printer command must not get the terminal to write on.
FILE* TerminalOutput() {
  if (isatty(STDOUT_FILENO) != 0) return stdout;
  return std::fopen(TERMINAL_DEVICE, "we");
}

// What the user can do about a terminal type curses cannot use.
constexpr const char* TERM_ADVICE = "set TERM to the terminal's type, for example xterm-256color";

[[noreturn]] void CannotUseTerminal(const std::string& reason) {
  const char* type = std::getenv("TERM");
  const std::string which = type != nullptr && *type != '\0' ? std::string("TERM=") + type
                                                             : std::string("TERM is not set");
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot use the terminal (" + which + "): " + reason + TERM_ADVICE);
}

[[noreturn]] void CannotOpenTerminal(int error) {
  throw DeviceFailure(EXIT_DEVICE_FAILURE, std::string("cannot open the terminal ") +
                                               TERMINAL_DEVICE + ": " + std::strerror(error));
}

// curses prepares a screen for newterm() and loses it when the terminal type is
// unknown; the program would end with it leaked.  It is given back here.
bool OpenCurses(FILE* output) {
  SCREEN* prepared = new_prescr();
  if (prepared == nullptr) return false;
  if (newterm_sp(prepared, nullptr, output, stdin) != nullptr) return true;
  std::free(prepared);  // NOLINT(cppcoreguidelines-no-malloc): curses allocated it with calloc()
  return false;
}

// The exit begins with the curses session's end: no key or signal may bring the
// program modes back after it.
void LeaveCurses() {
  BeginExit();
  endwin();
}

// A terminal such as "dumb" is accepted by curses, but the screen cannot be drawn
// on it: nothing would be seen while the program waits for keys.
bool CanPlaceCursor() {
  const char* cursorAddress = tigetstr("cup");
  // curses marks "not a string capability" with the address -1.
  return cursorAddress != nullptr &&
         cursorAddress != reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr)
}

// In a locale whose character set has no line or block characters (the C or
// POSIX locale of many servers and containers) curses cannot write those glyphs
// and would leave blanks: the rules, the logo and the input fields would vanish.
bool Encodable(unsigned char byte) {
  const char32_t glyph = ScreenGlyph(byte);
  if (glyph < FIRST_NON_ASCII_GLYPH) return true;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1);
}

// The terminal's own line-drawing characters stand in for the glyphs the locale
// cannot encode: its horizontal line for the rules, its block for the logo and the
// placeholder squares (curses gives "#" where the terminal has none).
chtype StandIn(unsigned char byte) {
  switch (byte) {
    case CP437_HORIZONTAL_LINE:
      return ACS_HLINE;
    case CP437_FULL_BLOCK:
    case CP437_LOWER_HALF_BLOCK:
    case CP437_UPPER_HALF_BLOCK:
    case CP437_SQUARE:
      return ACS_BLOCK;
    default:
      return '?';
  }
}

// Ctrl-C must end the program also while it reads no keys: in the pause after a
// wrong year, and while a printer command or a CUPS server holds a report.  So the
// terminal turns Ctrl-C, and nothing else, into a signal.  Ctrl-Z stays a byte,
// which the keyboard turns into a suspend between operations (as a signal it
// would stop a printer command of ours in the middle of a report); Ctrl-\ stays a
// key that the editors ignore.  The modes become curses' own program modes.
void LetCtrlCInterrupt() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_lflag |= ISIG;
  modes.c_cc[VINTR] = control::CTRL_C;
  modes.c_cc[VQUIT] = _POSIX_VDISABLE;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
}

// COLORS and COLOR_PAIRS are known only once colours are started.
ColourDepth StartColours() {
  if (!has_colors() || start_color() == ERR) return ColourDepth::NONE;
  return ChooseColourDepth(true, COLORS, COLOR_PAIRS);
}

void SetUpColours(ColourDepth depth) {
  // Pair 0 is white on black, the first of the cell pairs.
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int pair = 1; pair < PairsUsed(depth); ++pair) {
    PairColours colours = ColoursOfPair(pair, depth);
    init_pair(static_cast<short>(pair), static_cast<short>(colours.foreground),
              static_cast<short>(colours.background));
  }
}

}  // namespace

TerminalView::TerminalView(const Screen& screen) : screen_(screen) {
  // Before curses writes its first byte: a Ctrl-S typed at start-up must not
  // stop the output.
  TakeOverTerminalModes(STDIN_FILENO);
  output_ = TerminalOutput();
  if (output_ == nullptr) CannotOpenTerminal(errno);
  if (output_ != stdout) openedOutput_.reset(output_);
  if (!OpenCurses(output_)) CannotUseTerminal("");
  if (!CanPlaceCursor()) {
    LeaveCurses();
    CannotUseTerminal("it cannot place the cursor; ");
  }
  open_ = true;
  raw();
  LetCtrlCInterrupt();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the key decoder reads the escape sequences itself
  meta(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(ESCAPE_DELAY_MS);
  // Every refresh is drawn whole, keys or not: no look at the input first.
  typeahead(-1);
  // With NO_COLOR no colour is started: curses keeps the terminal's own.
  withoutColour_ = NoColourAsked(std::getenv("NO_COLOR"));
  depth_ = withoutColour_ ? ColourDepth::NONE : StartColours();
  if (depth_ != ColourDepth::NONE) SetUpColours(depth_);
  terminalBlinks_ = (termattrs() & A_BLINK) != 0;
  for (int byte = 0; byte < static_cast<int>(encodable_.size()); ++byte) {
    encodable_[byte] = Encodable(static_cast<unsigned char>(byte));
  }
}

TerminalView::~TerminalView() { Close(false); }

void TerminalView::Close(bool showLastScreen) {
  if (!open_) return;
  open_ = false;
  if (suspended_) {
    BeginExit();
  } else {
    LeaveCurses();
  }
  LetOutputFlow(fileno(output_));
  if (!showLastScreen) return;
  int first = 1;
  int last = Screen::ROWS;
  while (first <= last && RowBlank(screen_, first)) ++first;
  while (last >= first && RowBlank(screen_, last)) --last;
  // On the terminal the screen was drawn on, not into a file standard output went to.
  for (int row = first; row <= last; ++row) {
    std::fprintf(output_, "%s\n",
                 ScreenTextToUtf8(WithoutTrailingBlanks(screen_.RowText(row))).c_str());
  }
  std::fflush(output_);
}

// Reads the curses screen this view opened, so it stays a member.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
bool TerminalView::TooSmall() const { return !TerminalFits(screen_, COLS, LINES); }

void TerminalView::KeysIgnored(int count) {
  if (count <= 0) return;
  ignoredKeys_ += count;
  beep();
}

bool TerminalView::BlinksByHand() const {
  if (terminalBlinks_ || TooSmall()) return false;
  for (int row = 1; row <= Screen::ROWS; ++row) {
    if (RowBlinks(screen_, row)) return true;
  }
  return false;
}

void TerminalView::ToggleBlinkPhase() {
  blinkHidden_ = !blinkHidden_;
  for (int row = 1; row <= Screen::ROWS; ++row) {
    if (RowBlinks(screen_, row)) drawnVersions_[row - 1] = ~screen_.RowVersion(row);
  }
}

void TerminalView::Resized() { everythingStale_ = true; }

// The size the kernel knows now; curses learns it here, in ordinary code.
void TerminalView::ApplyWindowSize() {
  winsize size{};
  if (ioctl(fileno(output_), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return;
  }
  if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
  clearok(curscr, TRUE);
  everythingStale_ = true;
}

void TerminalView::AttendToSignals() {
  if (TakeTerminalEvent(TerminalEvent::RESIZED)) ApplyWindowSize();
  if (TakeTerminalEvent(TerminalEvent::SUSPEND_REQUESTED)) Suspend();
  // Stopped and continued from outside (SIGSTOP): the shell may have changed the
  // modes and written over the screen meanwhile.
  if (TakeTerminalEvent(TerminalEvent::CONTINUED)) {
    reset_prog_mode();
    ApplyWindowSize();
  }
}

void TerminalView::Suspend() {
  if (!open_) return;
  ThrowIfSignalled();
  if (!HasShellToStopTo()) {
    beep();
    return;
  }
  endwin();
  suspended_ = true;
  GiveBackTerminalModes();
  StopProcessGroup();
  // A hang-up or SIGTERM while stopped ends the program with the shell's modes.
  ThrowIfSignalled();
  TakeOverTerminalModes(STDIN_FILENO);
  suspended_ = false;
  // Our own continue: the whole screen is drawn below, once.
  TakeTerminalEvent(TerminalEvent::CONTINUED);
  // The next refresh takes curses' program modes and its screen back.
  ApplyWindowSize();
}

void TerminalView::DrawNotice() const {
  const std::string ignored =
      ignoredKeys_ > 0 ? " (" + std::to_string(ignoredKeys_) + " so far)" : std::string();
  const std::string lines[] = {
      "Zenithgram needs a terminal of at least 80 x 25 characters.",
      "This one has " + std::to_string(COLS) + " x " + std::to_string(LINES) +
          ": please make it larger.",
      "Keys typed meanwhile are ignored" + ignored + ".",
  };
  wbkgdset(stdscr, ' ');
  erase();
  int row = 0;
  for (const std::string& line : lines) mvaddnstr(row++, 0, line.c_str(), COLS);
  curs_set(CURSOR_HIDDEN);
}

void TerminalView::DrawMargin() {
  const CellLook margin = LookOfMargin(screen_.Border(), depth_);
  wbkgdset(stdscr, ' ' | COLOR_PAIR(margin.pair));
  erase();
  top_ = std::max(0, (LINES - Screen::ROWS) / 2);
  left_ = (COLS - Screen::COLUMNS) / 2;
  drawnBorder_ = screen_.Border();
}

void TerminalView::DrawRow(int row) {
  for (int column = 1; column <= Screen::COLUMNS; ++column) {
    const Cell& cell = screen_.At(row, column);
    const CellLook look = withoutColour_ ? LookWithoutColour(cell.foreground, cell.background)
                                         : LookOfCell(cell.foreground, cell.background, depth_);
    attr_t attributes = look.bold ? A_BOLD : A_NORMAL;
    if (look.reverse) attributes |= A_REVERSE;
    if (look.underline) attributes |= A_UNDERLINE;
    wchar_t glyph[] = {static_cast<wchar_t>(look.hidden ? U' ' : ScreenGlyph(cell.ch)), L'\0'};
    if (cell.blink && terminalBlinks_) attributes |= A_BLINK;
    if (cell.blink && !terminalBlinks_ && blinkHidden_) glyph[0] = L' ';
    if (depth_ == ColourDepth::NONE && cell.background != 0) attributes |= A_REVERSE;
    if (look.hidden) attributes &= ~A_BOLD;
    if (!encodable_[cell.ch] && glyph[0] != L' ') {
      mvaddch(top_ + row - 1, left_ + column - 1,
              StandIn(cell.ch) | attributes | COLOR_PAIR(look.pair));
      continue;
    }
    cchar_t shown;
    setcchar(&shown, glyph, attributes, static_cast<short>(look.pair), nullptr);
    // The bottom right corner cannot move the cursor on; the cell is drawn anyway.
    mvadd_wch(top_ + row - 1, left_ + column - 1, &shown);
  }
  drawnVersions_[row - 1] = screen_.RowVersion(row);
}

void TerminalView::PlaceCursor() {
  const int column = std::min(screen_.CursorColumn(), static_cast<int>(Screen::COLUMNS));
  move(top_ + screen_.CursorRow() - 1, left_ + column - 1);
  curs_set(CURSOR_VISIBLE);
}

void TerminalView::Refresh() {
  if (!open_) return;
  AttendToSignals();
  if (TooSmall()) {
    DrawNotice();
    everythingStale_ = true;
    refresh();
    return;
  }
  ignoredKeys_ = 0;
  const bool redrawAll = everythingStale_ || drawnBorder_ != screen_.Border();
  if (redrawAll) DrawMargin();
  // An 80 x 24 terminal shows the rows above the last, which holds nothing then.
  const int shownRows = std::min(static_cast<int>(Screen::ROWS), LINES - top_);
  for (int row = 1; row <= shownRows; ++row) {
    if (redrawAll || drawnVersions_[row - 1] != screen_.RowVersion(row)) DrawRow(row);
  }
  everythingStale_ = false;
  PlaceCursor();
  refresh();
}

}  // namespace zg
