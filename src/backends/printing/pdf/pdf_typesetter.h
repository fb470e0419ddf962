#pragma once
// Draws a report's printed bytes as PDF page content: each line of the printer's
// grid set in Courier, one character per column, the printer's bytes as the
// font's codes.  The content of every sheet is written in place as the paper
// form hands on its lines, into room kept for the next report.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backends/printing/paper/paper_form.h"
#include "backends/printing/pdf/pdf_page_grid.h"

namespace zg {

class PdfTypesetter : private PaperFormSink {
 public:
  explicit PdfTypesetter(const PdfPageGrid& grid);

  // The content streams of the sheets the bytes fill, top to bottom on the grid;
  // they last until the next call.
  std::span<const std::string_view> Typeset(std::string_view printedBytes);
  // The same, each sheet's content compressed as the PDF stores it, in room kept
  // for the next call, until which they last.
  std::span<const std::string_view> TypesetCompressed(std::string_view printedBytes);
  // The same, into streams of their own, whose room is used again.
  void TypesetCompressed(std::string_view printedBytes, std::vector<std::string>& streams);

 private:
  void Line(std::string_view line) override;
  void SheetEnd() override;
  char* Room(std::size_t bytes);
  void WrittenUpTo(const char* end);

  std::string pageStart_;  // the font, spacing and first position every page sets
  // The sheets of a report one after another, in room whose size is its capacity;
  // used_ bytes of it are written.
  std::string content_;
  std::size_t used_ = 0;
  std::vector<std::size_t> sheetEnds_;  // in content_
  std::vector<std::string_view> sheets_;
  std::vector<std::string> compressedRoom_;  // a sheet's each, kept for the next report
  std::vector<std::string_view> compressed_;
  bool sheetOpen_ = false;
};

}  // namespace zg
