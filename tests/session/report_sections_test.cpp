#include "session/report_sections.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

struct SectionsCase {
  ReportOption option;
  ReportSections expected;
};

// The menu's five choices: which pages each prints, or the reading on the screen.
constexpr SectionsCase SECTIONS_CASES[] = {
    {ReportOption::NONE, {}},
    {ReportOption::FULL_REPORT,
     {.starChart = true, .dataTables = true, .reading = true, .ascendantPage = true}},
    {ReportOption::STAR_CHART, {.starChart = true}},
    {ReportOption::CHART_AND_READING, {.starChart = true, .reading = true}},
    {ReportOption::READING, {.reading = true}},
    {ReportOption::READING_ON_SCREEN, {.onScreen = true}},
};

TEST(ReportSectionsTest, EachOptionMakesItsSectionsAndOnlyTheScreenReadingPrintsNothing) {
  for (const SectionsCase& c : SECTIONS_CASES) {
    const ReportSections got = SectionsOf(c.option);
    const int option = static_cast<int>(c.option);
    EXPECT_EQ(got.starChart, c.expected.starChart) << "option " << option;
    EXPECT_EQ(got.dataTables, c.expected.dataTables) << "option " << option;
    EXPECT_EQ(got.reading, c.expected.reading) << "option " << option;
    EXPECT_EQ(got.ascendantPage, c.expected.ascendantPage) << "option " << option;
    EXPECT_EQ(got.onScreen, c.expected.onScreen) << "option " << option;
    EXPECT_EQ(got.Printed(), option >= 1 && option <= 4) << "option " << option;
  }
}

}  // namespace
}  // namespace zg
