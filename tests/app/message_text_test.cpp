#include "message_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace zg {
namespace {

struct MessageCase {
  std::string message;
  std::string text;
};

TEST(MessageTextTest, LongMessagesBreakAtBlanksIntoIndentedLines) {
  const std::string path = "/home/someone/reports/" + std::string(70, 'p') + ".txt";
  const MessageCase cases[] = {
      {"keyboard input ended", "zenithgram: keyboard input ended\n"},
      // 78 columns exactly stay on one line; one more breaks at the last blank.
      {std::string(66, 'a'), "zenithgram: " + std::string(66, 'a') + "\n"},
      {"cannot write to printer destination \"/dev/full\": No space left on device",
       "zenithgram: cannot write to printer destination \"/dev/full\": No space left on\n"
       "  device\n"},
      // A word longer than a line is not cut: it has a line of its own.
      {"cannot open printer destination \"" + path + "\": No such file or directory",
       "zenithgram: cannot open printer destination\n  \"" + path +
           "\":\n  No such file or directory\n"},
      // Blanks inside a line are kept; the message's own line ends too.
      {"printer destination \"|lp\" failed (lp:  no queue\nlp: try -d)",
       "zenithgram: printer destination \"|lp\" failed (lp:  no queue\n  lp: try -d)\n"},
  };
  for (const MessageCase& example : cases) {
    EXPECT_EQ(MessageText(example.message), example.text) << example.message;
  }
}

TEST(MessageTextTest, NoLineIsWiderThanATerminalUnlessOneWordIs) {
  std::string message;
  for (int word = 0; word < 60; ++word)
    message += (word > 0 ? " word" : "word") + std::to_string(word);
  std::istringstream lines(MessageText(message));
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), MESSAGE_WIDTH) << line;
    EXPECT_NE(line.back(), ' ') << line;
  }
  EXPECT_GT(count, 4);
}

}  // namespace
}  // namespace zg
