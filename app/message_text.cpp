#include "message_text.h"

namespace zg {
namespace {

constexpr std::string_view PROGRAM_PREFIX = "zenithgram: ";
constexpr std::string_view CONTINUATION_INDENT = "  ";

// Where a line that is too long is broken: at its last blank that leaves it short
// enough, or else behind its first word, which is then too long to break.  A
// blank of the line's own start (the prefix, the indent) leaves no word before.
std::size_t BreakPoint(const std::string& line, std::size_t start) {
  const std::size_t blank = line.rfind(' ', MESSAGE_WIDTH);
  if (blank != std::string::npos && blank > start) return blank;
  return line.find(' ', start + 1);
}

}  // namespace

std::string MessageText(std::string_view message) {
  std::string text;
  std::string_view lead = PROGRAM_PREFIX;
  for (;;) {
    // A line end of the message's own (a printer command's words) is kept.
    const std::size_t end = message.find('\n');
    std::string line = std::string(lead) + std::string(message.substr(0, end));
    std::size_t start = lead.size();
    while (line.size() > MESSAGE_WIDTH) {
      const std::size_t cut = BreakPoint(line, start);
      if (cut == std::string::npos) break;
      text += line.substr(0, cut) + '\n';
      line = std::string(CONTINUATION_INDENT) + line.substr(cut + 1);
      start = CONTINUATION_INDENT.size();
    }
    text += line + '\n';
    if (end == std::string_view::npos) return text;
    message.remove_prefix(end + 1);
    lead = CONTINUATION_INDENT;
  }
}

}  // namespace zg
