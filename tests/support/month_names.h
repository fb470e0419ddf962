#pragma once
// The month names a report is given, for the report and reading tests (the program
// itself gets them from the session's start-up).
#include "report/report_input.h"

namespace zg::testing {

inline MonthNames TestMonthNames() {
  return {"",     "January", "February",  "March",   "April",    "May",     "June",
          "July", "August",  "September", "October", "November", "December"};
}

}  // namespace zg::testing
