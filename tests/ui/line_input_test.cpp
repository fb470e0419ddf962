/*
 * Drives the input fields and prompts with keys queued in advance, then checks the returned text,
 * the screen and the keys left over. Each test gets a fresh fixture, but calls within one test
 * share its queue and screen, so a key that one call leaves unread goes to the next. A field ends
 * at Enter or as soon as it is full, which decides what stays queued.
 */
#include "ui/line_input.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_clock.h"
#include "support/memory_printer_destination.h"
#include "support/scripted_keyboard.h"

namespace zg {
namespace {

constexpr char SQUARE = '\xFE';

struct InputFixture : ::testing::Test {
  Screen screen;
  ScriptedKeyboard keyboard;
  MemoryPrinterDestination paper;
  Printer printer{paper};
  FakeClock clock;
  // Built from the members above, so it must stay declared after them.
  Devices devices{screen, keyboard, printer, clock};

  // The field's characters on row 5 from column 10.
  std::string Field(int length) const { return screen.RowText(5).substr(9, length); }
  void StartAt(int column = 10) { screen.MoveCursor(5, column); }
};

// The cases share one keyboard. Each text is shorter than the field of 10, so its Enter is
// consumed and nothing spills into the next case.
TEST_F(InputFixture, LineInputKeepsAcceptedCharactersAndIgnoresTheRest) {
  struct Case {
    std::string keys;
    std::string text;
  };
  const Case cases[] = {
      {"ab c.\r", "ab c."},
      {"a-b,c'!\r", "abc"},          // minus, comma, apostrophe, exclamation mark ignored
      {"0:@[`z{~\x7f\r", "0:@[`z"},  // 48..122 accepted, above 122 ignored
      {"\r", ""},
      {std::string("x\0y\r", 4), "xy"},  // a lone code 0 is ignored
  };
  for (const Case& c : cases) {
    keyboard.Type(c.keys);
    StartAt();
    EXPECT_EQ(LineInput(devices, 10), c.text) << c.keys;
  }
}

// As plain characters 72 and 59 are 'H' and ';', both in the accepted range, so the test fails if
// extended keys are taken for text.
TEST_F(InputFixture, ExtendedKeysAreIgnored) {
  keyboard.Push(ExtendedKey(72));
  keyboard.Push(ExtendedKey(59));
  keyboard.Type("k\r");
  StartAt();
  EXPECT_EQ(LineInput(devices, 3), "k");
  EXPECT_EQ(Field(3), std::string("k") + SQUARE + SQUARE);
}

TEST_F(InputFixture, FieldShowsSquaresInYellowAndTypedTextAsTyped) {
  // Starts from another colour, so the 14 found below must come from LineInput.
  screen.SetForeground(2);
  keyboard.Type("ab\r");
  StartAt();
  LineInput(devices, 5);
  EXPECT_EQ(Field(5), std::string("ab") + std::string(3, SQUARE));
  EXPECT_EQ(screen.At(5, 10).foreground, 14);
  EXPECT_EQ(screen.At(5, 14).foreground, 14);
}

TEST_F(InputFixture, BackspaceRemovesTheLastCharacterAndDrawsASquare) {
  keyboard.Type("\babc\bd\r");  // backspace in an empty field does nothing
  StartAt();
  EXPECT_EQ(LineInput(devices, 5), "abd");
  EXPECT_EQ(Field(5), std::string("abd") + SQUARE + SQUARE);

  keyboard.Type("abc\b\r");
  StartAt();
  EXPECT_EQ(LineInput(devices, 5), "ab");
  EXPECT_EQ(Field(5), std::string("ab") + std::string(3, SQUARE));
  // Two characters remain from column 10, so the cursor is back in column 12.
  EXPECT_EQ(screen.CursorColumn(), 12);
}

TEST_F(InputFixture, AFullFieldReturnsWithoutEnterAndLeavesTheEnterForTheNextStep) {
  keyboard.Type("1955\r07\r");
  StartAt();
  EXPECT_EQ(DigitInput(devices, 4), "1955");
  StartAt(30);
  // Enter on an empty field returns an empty text, using up the key left by the full year field.
  EXPECT_EQ(DigitInput(devices, 2), "");  // the Enter typed after the year
  StartAt(30);
  EXPECT_EQ(DigitInput(devices, 2), "07");
  EXPECT_EQ(keyboard.Pending(), 1u);  // its Enter still waits
}

TEST_F(InputFixture, DigitInputTakesDigitsOnly) {
  keyboard.Type("a 1.x2-\r");
  StartAt();
  EXPECT_EQ(DigitInput(devices, 4), "12");
  EXPECT_EQ(Field(4), std::string("12") + SQUARE + SQUARE);
}

TEST_F(InputFixture, AskYesNoRepeatsUntilYOrNInEitherCaseAndSaysWhichCameFirst) {
  // Enter and q are refused before y is taken.
  keyboard.Type("\rqy");
  EXPECT_EQ(AskYesNo(devices, "Are the Above Dates Correct? [Y/N] ", 16), true);
  // The 35-character prompt starts in column 22 (22.5 rounded to even), and the accepted key is
  // echoed right behind it.
  EXPECT_EQ(screen.RowText(16).substr(21, 36), "Are the Above Dates Correct? [Y/N] y");
  EXPECT_EQ(screen.Foreground(), 14);
  keyboard.Type("N");
  EXPECT_EQ(AskYesNo(devices, "Q? ", 3), false);
}

TEST_F(InputFixture, WaitForKeyTakesAnyKey) {
  keyboard.Push(ExtendedKey(80));
  keyboard.Type("z");
  WaitForKey(devices, 22);
  EXPECT_EQ(screen.RowText(22).substr(27, 25), "Press Any Key To Continue");
  // The extended key alone ends the wait, so z is still queued.
  EXPECT_EQ(keyboard.Pending(), 1u);
}

}  // namespace
}  // namespace zg
