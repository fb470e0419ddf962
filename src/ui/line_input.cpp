/*
 * Feeds the text, place and digit inputs through one key-by-key editor, which they call with
 * different filters for the characters a key may add. The editor fills the field with squares from
 * the cursor on and returns at Enter or once the field is full. The yes/no question prints its
 * prompt first, since that leaves the cursor where the field starts.
 */
#include "ui/line_input.h"

#include "devices/cp437.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/upper_case.h"

namespace zg {
namespace {

constexpr int ANSWER_COLOUR = colour::YELLOW;
constexpr std::string_view KEY_PROMPT = "Press Any Key To Continue";

using KeyFilter = bool (*)(unsigned char);

bool AcceptedByDigitInput(unsigned char ch) { return ch >= '0' && ch <= '9'; }

// One step back over the field: the last square is drawn again.
void RubOut(Screen& screen, int startColumn, std::string& text) {
  if (screen.CursorColumn() > startColumn) {
    int row = screen.CursorRow();
    screen.MoveCursor(row, screen.CursorColumn() - 1);
    screen.Write(Cp437Run(CP437_SQUARE, 1));
    // Writing the square moved the cursor on, so it steps back once more to where the next
    // character goes.
    screen.MoveCursor(row, screen.CursorColumn() - 1);
  }
  if (!text.empty()) text.pop_back();
}

std::string EditField(Devices& devices, int maximumLength, KeyFilter accepted) {
  Screen& screen = devices.screen;
  const int startColumn = screen.CursorColumn();
  const int row = screen.CursorRow();
  screen.SetForeground(ANSWER_COLOUR);
  screen.Write(Cp437Run(CP437_SQUARE, maximumLength));
  screen.MoveCursor(row, startColumn);

  std::string text;
  // A full field ends the input without Enter, so its last character can no longer be rubbed out.
  while (static_cast<int>(text.size()) < maximumLength) {
    if (screen.CursorColumn() < startColumn) screen.MoveCursor(0, startColumn);
    Key key = devices.keyboard.Wait();
    unsigned char first = static_cast<unsigned char>(key[0]);
    if (first == keys::BACKSPACE) {
      RubOut(screen, startColumn, text);
    } else if (first == keys::ENTER && key.size() == 1) {
      return text;
    } else if (key.size() == 1 && accepted(first)) {
      screen.Write(key);
      text += key;
    }
    // Everything else (code 0, extended keys, other characters) is ignored.
  }
  return text;
}

}  // namespace

// The range from '0' to 'z' also takes in the signs between digits and letters, such as ':' and
// '@'.
bool AcceptedByLineInput(unsigned char ch) {
  return ch == ' ' || ch == '.' || (ch >= '0' && ch <= 'z');
}

void WaitForKey(Devices& devices, int row) {
  PrintCentered(devices.screen, KEY_PROMPT, row);
  devices.keyboard.Wait();
}

bool AskYesNo(Devices& devices, std::string_view prompt, int row) {
  for (;;) {
    PrintCentered(devices.screen, prompt, row);
    // With length 1 the first accepted key answers at once; Enter alone gives an empty text, which
    // is neither letter, so the question is put again.
    std::string answer = UpperCase(LineInput(devices, 1));
    devices.screen.SetForeground(ANSWER_COLOUR);
    if (answer == "Y" || answer == "N") return answer == "Y";
  }
}

std::string LineInput(Devices& devices, int maximumLength) {
  return EditField(devices, maximumLength, AcceptedByLineInput);
}

std::string PlaceInput(Devices& devices, int maximumLength) {
  return EditField(devices, maximumLength, [](unsigned char ch) {
    return AcceptedByLineInput(ch) || ch == ',' || ch == '-';
  });
}

std::string DigitInput(Devices& devices, int maximumLength) {
  return EditField(devices, maximumLength, AcceptedByDigitInput);
}

}  // namespace zg
