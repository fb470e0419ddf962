#pragma once
// The line printer: 80-column lines, CR LF line ends, form feeds.  It counts its
// own columns and hands the bytes to a destination (a file, a pipe, a PDF, CUPS,
// or memory in tests).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "devices/control_characters.h"
#include "devices/printed_bytes.h"

namespace zg {

// Whom a report is for, as its pages print it: the name (code page 437, as the
// name field holds it, possibly empty), the birth date ("5 March 1955") and, for
// the true sky, the instant of birth ("20:17 UT"; empty for the classic sky).
struct ReportHeading {
  std::string_view name;
  std::string_view birthDate;
  std::string_view instant = {};
};

// The content of a page a destination puts before a report's pages (a PDF's
// drawn wheel), drawn for the destination's sheet, its width and height in points.
using FrontPageDrawing = std::function<std::string(double width, double height)>;

// What a destination made of a whole report's bytes ahead of taking the report.
class PreparedReport {
 public:
  virtual ~PreparedReport() = default;
};

class PrinterDestination {
 public:
  virtual ~PrinterDestination() = default;
  // Takes printed bytes (code page 437 with CR, LF and form feed); a destination
  // that cannot take them throws DeviceFailure.
  virtual void Write(std::string_view bytes) = 0;
  // A report starts; destinations that make print jobs or bookmarks name them
  // after it.
  virtual void ReportStarts(const ReportHeading& /*heading*/) {}
  // A report has ended with its last page break: whatever it printed must now be
  // complete at the destination.
  virtual void ReportComplete() {}
  // The work on a whole report's bytes that needs nothing of what the destination
  // holds (a PDF's pages typeset and compressed), so that a batch's workers can
  // do it on their threads while the destination takes other reports: any
  // thread may call it at any time.  A front page given is drawn and prepared there
  // too, before the report's pages, by a destination that puts pages before
  // reports; it replaces none that the destination adds of its own.  Nothing for a
  // destination that has no such work.
  virtual std::shared_ptr<const PreparedReport> Prepare(
      std::string_view /*reportBytes*/, const FrontPageDrawing& /*frontPage*/) const {
    return nullptr;
  }
  // A whole report's bytes and its end in one call, with what Prepare made of them.
  virtual void CompletePreparedReport(std::string_view reportBytes,
                                      const PreparedReport* /*prepared*/) {
    if (!reportBytes.empty()) Write(reportBytes);
    ReportComplete();
  }
  // The same for a report in a buffer the caller is done with: a destination
  // that holds reports before it writes them may keep the buffer instead of a
  // copy, and give back in its place an empty one it no longer needs.  Otherwise
  // the buffer is left as it was.
  virtual void CompleteReportTakingBuffer(std::string& reportBytes,
                                          const PreparedReport* prepared) {
    CompletePreparedReport(reportBytes, prepared);
  }
  // The completed reports are on disk when it returns: a destination that syncs
  // in groups syncs now.  Throws DeviceFailure when they cannot be.
  virtual void MakeDurable() {}
  // Completed reports the destination holds to write later in a group; a failure
  // that took some out of the file holds fewer afterwards, as they are lost.
  virtual int ReportsHeld() const { return 0; }
  // Where the completed reports went, as the line at the program's end names it:
  // a path, "the command ...", or a CUPS queue with its job ids.
  virtual std::string Describe() const { return {}; }
  // Whether the reports went after what the destination held before the run (a
  // text file that had pages), so that the line at the end says "appended to".
  virtual bool AppendedToEarlier() const { return false; }
};

// When the printer hands its bytes over: at every line end, so that someone who
// watches sees the pages go out line by line, or once at the end of each report,
// when nobody watches and a report is best handed over in one piece.
enum class PrinterHandOver { LINES, WHOLE_REPORTS };

class Printer {
 public:
  static constexpr int COLUMNS = 80;

  explicit Printer(PrinterDestination& destination,
                   PrinterHandOver handOver = PrinterHandOver::LINES)
      : destination_(destination), handOver_(handOver) {}

  // Writes at the current column; a text that does not fit into the rest of the
  // line ends the line first.  Filling column 80 ends the line by itself.
  void Write(std::string_view cp437) {
    // Most texts fit on what is left of the line, and go on whole.
    if (FitsOnLine(cp437.size())) {
      pending_.Append(cp437);
      column_ += static_cast<int>(cp437.size());
      return;
    }
    WriteOverLineEnd(cp437);
  }
  // The pieces written as the one text they make together.
  void WriteJoined(std::span<const std::string_view> pieces);
  void WriteJoined(std::initializer_list<std::string_view> pieces) {
    WriteJoined(std::span(pieces.begin(), pieces.size()));
  }
  // The text that made.WriteTo(at) writes straight into the printed bytes, given
  // room for Made::MOST bytes and saying how many it wrote: the same as Write of
  // that text, without a copy of it made first.
  template <typename Made>
  void WriteMade(const Made& made) {
    char* at = pending_.Reserve(Made::MOST);
    const std::size_t length = made.WriteTo(at);
    if (FitsOnLine(length)) {
      pending_.Take(length);
      column_ += static_cast<int>(length);
      return;
    }
    // The line end that comes first would go where the text was made.
    const std::string text(at, length);
    WriteOverLineEnd(text);
  }
  // CR LF; the next write starts in column 1.
  void EndLine() {
    PutLineEnd();
    LineEnded();
  }
  // Blanks up to column ((c - 1) mod 80) + 1, ending the line first when the
  // printer is already beyond it; c below 1 or above 256 counts as 1.
  void MoveToColumn(int column) {
    if (column >= column_ && column <= COLUMNS) {
      pending_.AppendRepeated(static_cast<std::size_t>(column - column_), ' ');
      column_ = column;
      return;
    }
    MoveToColumnOverLineEnd(column);
  }
  // The form feed character followed by a line end.
  void PageBreak();
  // See PrinterDestination::ReportStarts and ReportComplete; whatever the printer
  // still holds goes to the destination first.
  void ReportStarts(const ReportHeading& heading);
  void ReportComplete();
  int Column() const { return column_; }

 private:
  // Whether a text of that length leaves the line open behind it.
  bool FitsOnLine(std::size_t length) const {
    return column_ - 1 + static_cast<int>(length) < COLUMNS;
  }
  void WriteOverLineEnd(std::string_view cp437);
  void MoveToColumnOverLineEnd(int column);
  void PutLineEnd() {
    pending_.Append(control::CR_LF);
    column_ = 1;
  }
  // A line is complete: handed over now, unless the whole report goes at its end.
  void LineEnded() {
    if (handOver_ == PrinterHandOver::LINES) Flush();
  }
  void Flush();

  PrinterDestination& destination_;
  PrinterHandOver handOver_;
  PrintedBytes pending_;
  int column_ = 1;
};

}  // namespace zg
