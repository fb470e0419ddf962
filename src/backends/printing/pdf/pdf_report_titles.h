#pragma once
// The texts a PDF names its reports with: each report's outline entry, and the
// document title, which follows the reports as the file grows.
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

// "ADA BYRON, 5 March 1955", "BUZZ, 20 July 1969 at 20:17 UT" for the true sky:
// the name without blanks around it, and the date with the instant, if any;
// the date alone for an empty name, the name alone without a date, and the
// program's name for a report with neither.
std::string OutlineEntryTitle(const ReportHeading& heading);

// The document title: while every report is one person's (the same name and
// birth date), the name (the date for an empty name); once there are several
// people, "Zenithgram: 12 horoscopes", one for each report.
class PdfDocumentTitle {
 public:
  void Add(const ReportHeading& heading);
  // The title of the reports added so far, in code page 437.
  std::string Text() const;

  // The title of a file an earlier run wrote, for a run that goes on with it,
  // from the file's title, the first report's outline entry title and the
  // number of reports.
  void GoOnWith(std::string_view title, std::string_view firstEntryTitle, int reports);

 private:
  std::string name_;
  std::string birthDate_;
  bool onePerson_ = true;
  int reports_ = 0;
};

}  // namespace zg
