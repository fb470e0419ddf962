#include "backends/printing/pdf/pdf_report_titles.h"

namespace zg {
namespace {

constexpr const char* PROGRAM_NAME = "Zenithgram";

}  // namespace

std::string OutlineEntryTitle(const ReportHeading& heading) {
  if (heading.name.empty() && heading.birthDate.empty()) return PROGRAM_NAME;
  if (heading.name.empty()) return std::string(heading.birthDate);
  if (heading.birthDate.empty()) return std::string(heading.name);
  return std::string(heading.name) + ", " + std::string(heading.birthDate);
}

void PdfDocumentTitle::Add(const ReportHeading& heading) {
  if (reports_ == 0) {
    name_ = heading.name;
    birthDate_ = heading.birthDate;
  } else {
    onePerson_ = onePerson_ && heading.name == name_ && heading.birthDate == birthDate_;
  }
  ++reports_;
}

std::string PdfDocumentTitle::Text() const {
  if (!onePerson_)
    return std::string(PROGRAM_NAME) + ": " + std::to_string(reports_) + " horoscopes";
  if (!name_.empty()) return name_;
  return birthDate_.empty() ? PROGRAM_NAME : birthDate_;
}

}  // namespace zg
