#include "devices/printer.h"

#include "devices/screen.h"

namespace zg {

// The pending bytes are dropped also when the destination throws; their buffer's
// room is kept for the next line or report.
namespace {
struct Emptied {
  PrintedBytes& bytes;
  ~Emptied() { bytes.Clear(); }
};
}  // namespace

void Printer::Flush() {
  if (pending_.Empty()) return;
  const Emptied emptied{pending_};
  destination_.Write(pending_.View());
}

// A text that reaches the line's end goes to the pending bytes a line's rest at a
// time.
void Printer::WriteOverLineEnd(std::string_view cp437) {
  bool ended = column_ - 1 + static_cast<int>(cp437.size()) > COLUMNS;
  if (ended) PutLineEnd();
  while (!cp437.empty()) {
    const int room = COLUMNS - column_ + 1;
    const std::string_view piece = cp437.substr(0, static_cast<std::size_t>(room));
    pending_.Append(piece);
    column_ += static_cast<int>(piece.size());
    cp437.remove_prefix(piece.size());
    if (column_ > COLUMNS) {
      PutLineEnd();
      ended = true;
    }
  }
  if (ended) LineEnded();
}

void Printer::WriteJoined(std::span<const std::string_view> pieces) {
  std::size_t length = 0;
  for (std::string_view piece : pieces) length += piece.size();
  if (FitsOnLine(length)) {
    for (std::string_view piece : pieces) pending_.Append(piece);
    column_ += static_cast<int>(length);
    return;
  }
  std::string text;
  text.reserve(length);
  for (std::string_view piece : pieces) text += piece;
  WriteOverLineEnd(text);
}

void Printer::MoveToColumnOverLineEnd(int column) {
  const int target = TargetColumn(column, COLUMNS);
  const bool ended = column_ > target;
  if (ended) PutLineEnd();
  pending_.AppendRepeated(static_cast<std::size_t>(target - column_), ' ');
  column_ = target;
  if (ended) LineEnded();
}

void Printer::PageBreak() {
  Write(std::string_view(&control::FORM_FEED, 1));
  EndLine();
}

void Printer::ReportStarts(const ReportHeading& heading) {
  Flush();
  destination_.ReportStarts(heading);
}

void Printer::ReportComplete() {
  Flush();
  destination_.ReportComplete();
}

}  // namespace zg
