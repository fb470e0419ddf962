#include "devices/printer.h"

#include "devices/control_characters.h"
#include "devices/screen.h"

namespace zg {
// Each public call hands its bytes to the destination in one piece.
void Printer::PutChar(char ch) {
  pending_ += ch;
  if (++column_ > COLUMNS) PutLineEnd();
}

void Printer::PutLineEnd() {
  pending_ += control::CR_LF;
  column_ = 1;
}

// The pending bytes are dropped also when the destination throws; their buffer's
// room is kept for the next call.
void Printer::Flush() {
  if (pending_.empty()) return;
  struct Emptied {
    std::string& bytes;
    ~Emptied() { bytes.clear(); }
  } emptied{pending_};
  destination_.Write(pending_);
}

// A text goes to the pending bytes a line's rest at a time.
void Printer::Write(std::string_view cp437) {
  if (column_ - 1 + static_cast<int>(cp437.size()) > COLUMNS) PutLineEnd();
  while (!cp437.empty()) {
    const int room = COLUMNS - column_ + 1;
    const std::string_view piece = cp437.substr(0, static_cast<std::size_t>(room));
    pending_ += piece;
    column_ += static_cast<int>(piece.size());
    cp437.remove_prefix(piece.size());
    if (column_ > COLUMNS) PutLineEnd();
  }
  Flush();
}

void Printer::EndLine() {
  PutLineEnd();
  Flush();
}

void Printer::MoveToColumn(int column) {
  int target = TargetColumn(column, COLUMNS);
  if (column_ > target) PutLineEnd();
  while (column_ < target) PutChar(' ');
  Flush();
}

void Printer::PageBreak() {
  Write(std::string(1, control::FORM_FEED));
  EndLine();
}

}  // namespace zg
