#include "backends/printing/paper/paper_form.h"

#include <cstdint>
#include <cstring>

#include "devices/control_characters.h"

namespace zg {
namespace {

constexpr char BLANK = ' ';

// The print head over the page being filled.
class PageLayout {
 public:
  void Put(unsigned char byte) {
    switch (byte) {
      case control::CARRIAGE_RETURN:
        column_ = 0;
        break;
      case control::LINE_FEED:
        LineFeed();
        break;
      case control::FORM_FEED:
        FormFeed();
        break;
      default:
        if (byte >= control::FIRST_PRINTABLE && byte != control::DELETE)
          Print(static_cast<char>(byte));
        break;
    }
  }

  // A run of printable bytes: where it extends the line, it goes on a line's
  // rest at a time instead of byte by byte.
  void PutPrintable(std::string_view run) {
    while (!run.empty()) {
      if (column_ == PAGE_COLUMNS) {
        LineFeed();
        column_ = 0;
      }
      const auto room = static_cast<std::size_t>(PAGE_COLUMNS - column_);
      const std::string_view piece = run.substr(0, room);
      if (line_.size() == static_cast<std::size_t>(column_)) {
        afterFormFeed_ = false;
        line_ += piece;
        column_ += static_cast<int>(piece.size());
      } else {
        for (const char byte : piece) Print(byte);
      }
      run.remove_prefix(piece.size());
    }
  }

  std::vector<PrintedPage> Finish() {
    if (!line_.empty()) LineFeed();
    if (!PageUntouched()) EjectPage();
    return std::move(pages_);
  }

 private:
  void Print(char byte) {
    if (column_ == PAGE_COLUMNS) {
      LineFeed();
      column_ = 0;
    }
    afterFormFeed_ = false;
    if (line_.size() <= static_cast<size_t>(column_)) line_.resize(column_ + 1, BLANK);
    if (byte != BLANK) line_[column_] = byte;
    ++column_;
  }

  void LineFeed() {
    // The CR LF of a page break moves nothing: the new page starts at its top.
    if (afterFormFeed_ && line_.empty()) {
      afterFormFeed_ = false;
      return;
    }
    afterFormFeed_ = false;
    while (!line_.empty() && line_.back() == BLANK) line_.pop_back();
    page_.lines.push_back(std::move(line_));
    // One allocation for the next line instead of one for each doubling of it.
    line_ = std::string();
    line_.reserve(PAGE_COLUMNS);
    if (static_cast<int>(page_.lines.size()) == PAGE_LINES) EjectPage();
  }

  void FormFeed() {
    if (!line_.empty()) LineFeed();
    if (!PageUntouched()) EjectPage();
    afterFormFeed_ = true;
  }

  bool PageUntouched() const { return page_.lines.empty() && line_.empty(); }

  void EjectPage() {
    while (!page_.lines.empty() && page_.lines.back().empty()) page_.lines.pop_back();
    pages_.push_back(std::move(page_));
    page_ = PrintedPage{};
    page_.lines.reserve(PAGE_LINES);
  }

  std::vector<PrintedPage> pages_;
  PrintedPage page_;
  std::string line_;
  int column_ = 0;
  bool afterFormFeed_ = false;
};

bool IsPrintable(unsigned char byte) {
  return byte >= control::FIRST_PRINTABLE && byte != control::DELETE;
}

// Eight bytes at a time: whether a word holds a byte below FIRST_PRINTABLE or a
// DELETE, by the carries of a subtraction from each byte.
constexpr std::uint64_t EACH_BYTE = 0x0101010101010101ULL;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
bool HoldsControl(std::uint64_t word) {
  const std::uint64_t belowPrintable = (word - EACH_BYTE * control::FIRST_PRINTABLE) & ~word;
  const std::uint64_t deletes = word ^ (EACH_BYTE * control::DELETE);
  return ((belowPrintable | ((deletes - EACH_BYTE) & ~deletes)) & HIGH_BITS) != 0;
}

// Where the run of printable bytes from at ends: a report's lines are long runs.
std::size_t PrintableRunEnd(std::string_view bytes, std::size_t at) {
  std::uint64_t word = 0;
  while (at + sizeof word <= bytes.size()) {
    std::memcpy(&word, bytes.data() + at, sizeof word);
    if (HoldsControl(word)) break;
    at += sizeof word;
  }
  while (at < bytes.size() && IsPrintable(static_cast<unsigned char>(bytes[at]))) ++at;
  return at;
}

}  // namespace

std::vector<PrintedPage> LayOutPages(std::string_view printedBytes) {
  PageLayout layout;
  std::size_t at = 0;
  while (at < printedBytes.size()) {
    std::size_t end = PrintableRunEnd(printedBytes, at);
    if (end > at) layout.PutPrintable(printedBytes.substr(at, end - at));
    if (end < printedBytes.size()) layout.Put(static_cast<unsigned char>(printedBytes[end++]));
    at = end;
  }
  return layout.Finish();
}

}  // namespace zg
