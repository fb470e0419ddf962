/*
 * Centres the date text and the sky mark as one printer line, asking for the mark with a flag that
 * is false only for the classic sky.
 */
#include "report/birth_date_heading.h"

#include <string>

#include "numbers/date_text.h"
#include "numbers/sky_mark.h"
#include "ui/centered_text.h"

namespace zg {

void PrintBirthDateHeading(Printer& printer, const ReportInput& input) {
  const std::string skyMark = SkyMark(input.ephemeris.sky != SkyKind::CLASSIC, input.birth.time);
  PrintCenteredOnPrinter(
      printer,
      {BirthDateLineOf(input.birth.day, input.birth.month, input.birth.year).View(), skyMark});
}

}  // namespace zg
