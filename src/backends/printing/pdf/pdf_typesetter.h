#pragma once
// Draws a report's printed bytes as PDF page content: each line of the printer's
// grid set in Courier, one character per column, the printer's bytes as the
// font's codes.  The content of every sheet is written in place as the paper
// form hands on its lines, into buffers kept for the next report.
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
  std::span<const std::string> Typeset(std::string_view printedBytes);
  // The same, each sheet's content compressed as the PDF stores it, into
  // streams, whose room is used again.
  void TypesetCompressed(std::string_view printedBytes, std::vector<std::string>& streams);

 private:
  void Line(std::string_view line) override;
  void SheetEnd() override;
  std::string& Sheet();
  void OpenSheet();

  std::string pageStart_;  // the font, spacing and first position every page sets
  std::vector<std::string> sheets_;
  std::size_t filled_ = 0;  // sheets finished in this report
  bool sheetOpen_ = false;
};

}  // namespace zg
