#pragma once
// How printed bytes fall onto continuous-form paper: pages of 66 lines of 80
// columns, a form feed or a 67th line starting a new page.  Pure data, so a
// typesetter only has to draw what this gives it.
#include <string>
#include <string_view>
#include <vector>

namespace zg {

constexpr int PAGE_LINES = 66;
constexpr int PAGE_COLUMNS = 80;

// One sheet of the form: its lines top to bottom, each line the printer's code
// page 437 byte of every column from column 1 (never a control), without
// trailing blanks; blank lines at the foot of the sheet are left out.
struct PrintedPage {
  std::vector<std::string> lines;
  bool operator==(const PrintedPage&) const = default;
};

// The pages that printer bytes (code page 437, CR, LF, form feed) fill.  CR goes
// back to column 1 (a character printed over another replaces it, a blank leaves
// it), LF moves the paper one line (the column stays), a character beyond column 80 starts a new
// line, and other control codes (0-31, 127) print nothing.  A form feed ends the page; the line end
// that follows it belongs to the break, so the next page starts with the next
// printed line.  A form feed on a page where nothing has moved yet does not waste
// a sheet, and a last page with nothing on it is left out.
std::vector<PrintedPage> LayOutPages(std::string_view printedBytes);

}  // namespace zg
