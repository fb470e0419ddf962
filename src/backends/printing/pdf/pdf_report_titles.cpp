#include "backends/printing/pdf/pdf_report_titles.h"

namespace zg {
namespace {

constexpr const char* PROGRAM_NAME = "Zenithgram";
constexpr char BLANK = ' ';

// The name without the blanks around it, which the printed page shows as nothing.
std::string_view VisibleName(std::string_view name) {
  const size_t first = name.find_first_not_of(BLANK);
  // Without this check an empty or all-blank name would make substr throw. For two blanks, "ADA"
  // and a blank, first is 2 and the length 4 + 1 - 2 = 3.
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(BLANK) + 1 - first);
}

}  // namespace

std::string OutlineEntryTitle(const ReportHeading& heading) {
  const std::string_view name = VisibleName(heading.name);
  // The true sky's pages are for an instant, which the bookmark names as they do.
  std::string date = heading.instant.empty() || heading.birthDate.empty()
                         ? std::string(heading.birthDate)
                         : std::string(heading.birthDate) + " at " + std::string(heading.instant);
  if (name.empty() && date.empty()) return PROGRAM_NAME;
  if (name.empty()) return date;
  if (date.empty()) return std::string(name);
  return std::string(name) + ", " + date;
}

void PdfDocumentTitle::Add(const ReportHeading& heading) {
  const std::string_view name = VisibleName(heading.name);
  if (reports_ == 0) {
    name_ = name;
    birthDate_ = heading.birthDate;
  } else {
    // Each report is compared with the first; one mismatch clears the flag for good, even if later
    // reports match again.
    onePerson_ = onePerson_ && name == name_ && heading.birthDate == birthDate_;
  }
  ++reports_;
}

// One person's reports have the name for their title, and "NAME, DATE" (or the
// date alone, for an empty name) for their entries; any other pair is several
// people's.
void PdfDocumentTitle::GoOnWith(std::string_view title, std::string_view firstEntryTitle,
                                int reports) {
  const std::string separator = std::string(title) + ", ";
  reports_ = reports;
  onePerson_ = true;
  if (firstEntryTitle.starts_with(separator)) {
    name_ = title;
    birthDate_ = firstEntryTitle.substr(separator.size());
  } else if (firstEntryTitle == title && title == PROGRAM_NAME) {
    name_.clear();
    birthDate_.clear();
  } else if (firstEntryTitle == title) {
    name_.clear();
    birthDate_ = title;
  } else {
    onePerson_ = false;
  }
}

std::string PdfDocumentTitle::Text() const {
  // The number counts reports, not people: two for one person and one for another give 3.
  if (!onePerson_)
    return std::string(PROGRAM_NAME) + ": " + std::to_string(reports_) + " horoscopes";
  if (!name_.empty()) return name_;
  return birthDate_.empty() ? PROGRAM_NAME : birthDate_;
}

}  // namespace zg
