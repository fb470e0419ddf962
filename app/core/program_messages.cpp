#include "core/program_messages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "backends/posix/posix_io.h"
#include "core/shown_value.h"

namespace zg {
namespace {

constexpr std::string_view PROGRAM_PREFIX = "zenithgram: ";

}  // namespace

// A line that must break breaks after the last "; " in it outside quotes, where
// a clause ends, as long as that leaves at least half the line; otherwise at its
// last blank.
std::string BreakAtWords(std::string_view text, int width) {
  std::string lines(text);
  if (width <= 0) return lines;
  const std::size_t limit = static_cast<std::size_t>(width);
  std::size_t lineStart = 0;
  std::size_t lastBlank = std::string::npos;
  std::size_t lastClause = std::string::npos;
  bool quoted = false;  // a value in quotes is the user's text, with no clauses of ours
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == '"') quoted = !quoted;
    if (lines[i] == '\n') {
      lineStart = i + 1;
      lastBlank = lastClause = std::string::npos;
      continue;
    }
    if (lines[i] == ' ') {
      lastBlank = i;
      if (i > lineStart && lines[i - 1] == ';' && !quoted) lastClause = i;
      continue;
    }
    if (i - lineStart >= limit && lastBlank != std::string::npos) {
      // The blank before the word that does not fit, or after the clause,
      // becomes the line end; what follows it is read again on the new line.
      const bool atClause = lastClause != std::string::npos && lastClause - lineStart >= limit / 2;
      const std::size_t lineEnd = atClause ? lastClause : lastBlank;
      lines[lineEnd] = '\n';
      lineStart = lineEnd + 1;
      lastBlank = lastClause = std::string::npos;
      i = lineEnd;
    }
  }
  return lines;
}

namespace {

// Whatever a message holds from outside, a terminal shows it and acts on none of it.
std::string EscapedLines(std::string_view text) {
  std::string lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines += Escaped(text.substr(start, end - start));
    if (end < text.size()) lines += '\n';
    start = end + 1;
  }
  return lines;
}

}  // namespace

void PrintMessage(std::string_view text) {
  const std::string line = std::string(PROGRAM_PREFIX) + EscapedLines(text);
  const std::string lines = BreakAtWords(line, TerminalColumns(STDERR_FILENO));
  std::fprintf(stderr, "%s\n", lines.c_str());
}

void ShowCommandOutput(std::string_view output) {
  if (output.empty()) return;
  std::fwrite(output.data(), 1, output.size(), stderr);
  if (output.back() != '\n') std::fputc('\n', stderr);
}

}  // namespace zg
