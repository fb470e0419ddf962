/*
 * Turns a stream of printer bytes into pages of text lines. Each byte goes through Put, which
 * moves the column, fills the current line or ends a line or page; Finish then flushes what is
 * left and gives up the pages, so it comes last and once.
 */
#include "backends/printing/paper_form.h"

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

  std::vector<PrintedPage> Finish() {
    if (!line_.empty()) LineFeed();
    if (!PageUntouched()) EjectPage();
    return std::move(pages_);
  }

 private:
  void Print(char byte) {
    // Wrapping waits for the 81st character, so a line of exactly 80 followed by CR LF stays one
    // line.
    if (column_ == PAGE_COLUMNS) {
      LineFeed();
      column_ = 0;
    }
    afterFormFeed_ = false;
    // A line feed keeps the column, so after "abc" and LF the next character lands at index 3,
    // behind three blanks filled in here.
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
    line_.clear();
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
  }

  std::vector<PrintedPage> pages_;
  PrintedPage page_;
  std::string line_;
  int column_ = 0;
  bool afterFormFeed_ = false;
};

}  // namespace

std::vector<PrintedPage> LayOutPages(std::string_view printedBytes) {
  PageLayout layout;
  for (unsigned char byte : printedBytes) layout.Put(byte);
  return layout.Finish();
}

}  // namespace zg
