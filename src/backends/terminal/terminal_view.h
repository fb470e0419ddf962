#pragma once
// The screen model drawn on the real terminal with ncursesw: the 80 x 25 screen
// centred, the margin in the border colour, a notice while the terminal is too
// small.  It owns the curses session: constructing it takes the terminal over,
// Close() or the destructor gives it back.  Suspending (Ctrl-Z) gives it back
// for a while and takes it over again when the shell continues the program.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "backends/terminal/terminal_colours.h"
#include "devices/screen.h"

namespace zg {

class TerminalView {
 public:
  // Throws DeviceFailure when the terminal cannot be used.
  explicit TerminalView(const Screen& screen);
  ~TerminalView();
  TerminalView(const TerminalView&) = delete;
  TerminalView& operator=(const TerminalView&) = delete;

  // Acts on what the signals asked for meanwhile (a new size, a suspend request,
  // a continue after a stop), then draws the rows that changed since the last
  // call and puts the cursor.  Call it only between operations, never in one.
  void Refresh();
  // The terminal has a new size: everything is drawn again.
  void Resized();
  // The notice is up instead of the screen: keys must not reach the program.
  bool TooSmall() const;
  // Keys typed while the notice is up were thrown away: the bell rings and the
  // notice says how many.
  void KeysIgnored(int count);
  // Ctrl-Z: gives the terminal back and stops the program as a shell's job; when
  // the shell continues it (fg), takes the terminal over again and draws the
  // whole screen at the next Refresh().  A terminating signal that comes first
  // or meanwhile throws DeviceFailure, with the terminal left to the shell.
  // Without a shell to stop to (a terminal emulator runs the program itself) the
  // bell rings instead.
  void Suspend();
  // Blinking text drawn by hand has a phase to move on; false when the terminal
  // blinks by itself or nothing blinks.
  bool BlinksByHand() const;
  void ToggleBlinkPhase();
  // Gives the terminal back, once: from here on nothing takes it over again.
  // With showLastScreen the screen's rows from the first to the last that is not
  // blank are written to the normal screen, so that the farewell line stays in view.
  void Close(bool showLastScreen);

 private:
  void AttendToSignals();
  void ApplyWindowSize();
  void DrawNotice() const;
  void DrawMargin();
  void DrawRow(int row);
  void PlaceCursor();

  const Screen& screen_;
  // Where the screen is drawn: standard output, or the terminal itself when
  // standard output goes elsewhere.
  FILE* output_ = nullptr;
  // The terminal device, when the view opened it itself; closed when the view goes.
  struct StreamCloser {
    void operator()(FILE* stream) const { std::fclose(stream); }
  };
  std::unique_ptr<FILE, StreamCloser> openedOutput_;
  // Which CP437 bytes the locale's character set can encode as their glyph.
  std::array<bool, 256> encodable_{};
  ColourDepth depth_ = ColourDepth::NONE;
  bool terminalBlinks_ = false;
  bool blinkHidden_ = false;
  bool everythingStale_ = true;
  bool open_ = false;
  // Out of curses mode while the program is stopped.
  bool suspended_ = false;
  int ignoredKeys_ = 0;
  int drawnBorder_ = -1;
  int top_ = 0;
  int left_ = 0;
  std::array<std::uint64_t, Screen::ROWS> drawnVersions_{};
};

}  // namespace zg
