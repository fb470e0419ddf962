#include "backends/printing/paper/paper_form.h"

#include <array>
#include <cstring>

#include "backends/printing/paper/byte_blocks.h"
#include "devices/control_characters.h"

namespace zg {
namespace {

constexpr char BLANK = ' ';

// The print head over the page being filled: the line under it in a buffer of
// the form's width, the blank lines above it not yet handed on.
class PageLayout {
 public:
  explicit PageLayout(PaperFormSink& sink) : sink_(sink) {}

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
      if (length_ == column_) {
        afterFormFeed_ = false;
        std::memcpy(line_.data() + length_, piece.data(), piece.size());
        length_ += static_cast<int>(piece.size());
        column_ = length_;
      } else {
        for (const char byte : piece) Print(byte);
      }
      run.remove_prefix(piece.size());
    }
  }

  // Whether the head stands at the start of an empty line, where a run of at
  // most a line's width that CR LF ends is a whole line as it stands.
  bool AtLineStart() const { return column_ == 0 && length_ == 0; }

  // Such a line, handed on from the printed bytes without a copy.
  void PutWholeLine(std::string_view run) { EndLine(run); }

  void Finish() {
    if (length_ > 0) LineFeed();
    if (!PageUntouched()) EjectPage();
  }

 private:
  void Print(char byte) {
    if (column_ == PAGE_COLUMNS) {
      LineFeed();
      column_ = 0;
    }
    afterFormFeed_ = false;
    if (length_ <= column_) {
      std::memset(line_.data() + length_, BLANK, static_cast<std::size_t>(column_ + 1 - length_));
      length_ = column_ + 1;
    }
    if (byte != BLANK) line_[static_cast<std::size_t>(column_)] = byte;
    ++column_;
  }

  void LineFeed() {
    EndLine({line_.data(), static_cast<std::size_t>(length_)});
    length_ = 0;
  }

  // The paper moves on past a line with what was printed on it.
  void EndLine(std::string_view line) {
    // The CR LF of a page break moves nothing: the new page starts at its top.
    if (afterFormFeed_ && line.empty()) {
      afterFormFeed_ = false;
      return;
    }
    afterFormFeed_ = false;
    while (!line.empty() && line.back() == BLANK) line.remove_suffix(1);
    ++linesOnPage_;
    if (line.empty()) {
      ++blankLinesHeld_;
    } else {
      for (; blankLinesHeld_ > 0; --blankLinesHeld_) sink_.Line({});
      sink_.Line(line);
    }
    if (linesOnPage_ == PAGE_LINES) EjectPage();
  }

  void FormFeed() {
    if (length_ > 0) LineFeed();
    if (!PageUntouched()) EjectPage();
    afterFormFeed_ = true;
  }

  bool PageUntouched() const { return linesOnPage_ == 0 && length_ == 0; }

  // The blank lines at the sheet's foot are dropped with it.
  void EjectPage() {
    sink_.SheetEnd();
    linesOnPage_ = 0;
    blankLinesHeld_ = 0;
  }

  PaperFormSink& sink_;
  std::array<char, PAGE_COLUMNS> line_{};
  int length_ = 0;
  int column_ = 0;
  int linesOnPage_ = 0;
  int blankLinesHeld_ = 0;
  bool afterFormFeed_ = false;
};

bool IsPrintable(unsigned char byte) {
  return byte >= control::FIRST_PRINTABLE && byte != control::DELETE;
}

// The controls of a block: the bytes below FIRST_PRINTABLE, and DELETE.
BlockFlags Controls(ByteBlock block) {
  return (block < EveryByte(control::FIRST_PRINTABLE)) | (block == EveryByte(control::DELETE));
}

// Where the run of printable bytes from at ends: a report's lines are long runs.
std::size_t PrintableRunEnd(std::string_view bytes, std::size_t at) {
  for (; at + BLOCK_BYTES <= bytes.size(); at += BLOCK_BYTES) {
    const std::size_t control = FirstFlagged(Controls(LoadBlock(bytes.data() + at)));
    if (control < BLOCK_BYTES) return at + control;
  }
  while (at < bytes.size() && IsPrintable(static_cast<unsigned char>(bytes[at]))) ++at;
  return at;
}

// Whether a run of printable bytes that ends at end is followed by CR LF.
bool EndsWithLineEnd(std::string_view bytes, std::size_t end) {
  return end + 1 < bytes.size() && bytes[end] == control::CARRIAGE_RETURN &&
         bytes[end + 1] == control::LINE_FEED;
}

}  // namespace

void LayOutPages(std::string_view printedBytes, PaperFormSink& sink) {
  PageLayout layout(sink);
  std::size_t at = 0;
  while (at < printedBytes.size()) {
    std::size_t end = PrintableRunEnd(printedBytes, at);
    // Most lines of a report are printed whole, each a run and its line end.
    if (layout.AtLineStart() && end - at <= PAGE_COLUMNS && EndsWithLineEnd(printedBytes, end)) {
      layout.PutWholeLine(printedBytes.substr(at, end - at));
      at = end + control::CR_LF.size();
      continue;
    }
    if (end > at) layout.PutPrintable(printedBytes.substr(at, end - at));
    if (end < printedBytes.size()) layout.Put(static_cast<unsigned char>(printedBytes[end++]));
    at = end;
  }
  layout.Finish();
}

}  // namespace zg
