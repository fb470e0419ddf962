#pragma once
// The paper the printed pages go on, for the destinations that lay out sheets
// (PDF and CUPS): named by `--paper`, otherwise the system's paper as Debian
// keeps it for libpaper and `paperconf`, otherwise US Letter.
#include <optional>
#include <string>
#include <string_view>

namespace zg {

enum class PaperSize { LETTER, A4 };

// A sheet's size in points (1/72 inch).
struct SheetSize {
  double width;
  double height;
};

SheetSize SheetOf(PaperSize paper);

// The name as libpaper, CUPS (`media=`) and `--paper` write it: "letter", "a4".
std::string_view PaperName(PaperSize paper);

// The paper of a name, in any case ("A4", "Letter"); nothing for another name.
std::optional<PaperSize> PaperNamed(std::string_view name);

// The paper name a papersize file gives, as libpaper reads it: the first word
// that does not stand in a comment (from a '#' at the start of a word to the end
// of the line); nothing for a file without one.
std::optional<std::string> PapersizeFileName(std::string_view contents);

// The system's paper: PAPERSIZE when it is set and not empty, otherwise the
// papersize file (the one PAPERCONF names, or /etc/papersize); a name other than
// "a4" or "letter", or nothing set at all, gives US Letter.
PaperSize SystemPaperSize();

}  // namespace zg
