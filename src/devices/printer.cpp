#include "devices/printer.h"

#include "devices/screen.h"

namespace zg {
namespace {
constexpr std::string_view LINE_END = "\r\n";
}

// Each public call hands its bytes to the destination in one piece.
void Printer::PutChar(char ch) {
  pending_ += ch;
  if (++column_ > COLUMNS) PutLineEnd();
}

void Printer::PutLineEnd() {
  pending_ += LINE_END;
  column_ = 1;
}

void Printer::Flush() {
  if (pending_.empty()) return;
  std::string bytes;
  bytes.swap(pending_);
  destination_.Write(bytes);
}

void Printer::Write(std::string_view cp437) {
  if (column_ - 1 + static_cast<int>(cp437.size()) > COLUMNS) PutLineEnd();
  for (char ch : cp437) PutChar(ch);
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
  Write(std::string(1, FORM_FEED));
  EndLine();
}

}  // namespace zg
