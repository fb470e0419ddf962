#pragma once
// How printed bytes fall onto continuous-form paper: pages of 66 lines of 80
// columns, a form feed or a 67th line starting a new page.  No I/O and no
// allocation, so a typesetter only has to draw the lines this hands it.
#include <string_view>

namespace zg {

constexpr int PAGE_LINES = 66;
constexpr int PAGE_COLUMNS = 80;

// What the form hands on as it fills: each line of a sheet top to bottom, the
// printer's code page 437 byte of every column from column 1 (never a control),
// without trailing blanks, and the end of each sheet.  Blank lines at the foot of
// a sheet are never handed on; a sheet may end with no line at all.  A line's
// bytes last only until the call returns.
class PaperFormSink {
 public:
  virtual ~PaperFormSink() = default;
  virtual void Line(std::string_view line) = 0;
  virtual void SheetEnd() = 0;
};

// Hands the sheets that printer bytes (code page 437, CR, LF, form feed) fill to
// the sink.  CR goes back to column 1 (a character printed over another replaces
// it, a blank leaves it), LF moves the paper one line (the column stays), a
// character beyond column 80 starts a new line, and other control codes (0-31,
// 127) print nothing.  A form feed ends the page; the line end that follows it
// belongs to the break, so the next page starts with the next printed line.  A
// form feed on a page where nothing has moved yet does not waste a sheet, and a
// last page with nothing on it is left out.
void LayOutPages(std::string_view printedBytes, PaperFormSink& sink);

}  // namespace zg
