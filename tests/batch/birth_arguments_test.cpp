// The date, the name and the report kind given without the dialogue are taken by
// the rules the dialogue applies to what is typed.
#include "batch/birth_arguments.h"

#include <gtest/gtest.h>

namespace zg {
namespace {

// Tables of input and expected outcome are run through CheckRequest, which takes a date, a name
// and a report kind and, optionally, the span of dates allowed. What can be taken comes back as a
// request, perhaps with a warning; what can't leaves no request and a list of errors. Each table
// varies one argument and keeps the others valid, so an outcome can be traced to that argument.
// The messages are compared word for word, so a change of wording has to be made here too.
struct DateCase {
  std::string date;
  std::string error;  // empty: taken
  float year = 0, month = 0, day = 0;
};

TEST(BirthArgumentsTest, DatesAreTakenWithinTheDialoguesLimits) {
  // Refused dates leave the three numbers at 0, which are then not read. Blanks around a date are
  // dropped. The messages show the date bare, as in 55-03-05, but in quotes when it is empty or
  // has blanks inside, as in "5 March 1955".
  const std::vector<DateCase> cases = {
      {"1900-01-01", "", 1900, 1, 1},
      {"2000-12-31", "", 2000, 12, 31},
      {"1955-02-29", "", 1955, 2, 29},  // as the dialogue takes it: no leap-year rule
      {"1900-02-29", "", 1900, 2, 29},
      {" 1955-03-05 ", "", 1955, 3, 5},
      {"1955-04-30", "", 1955, 4, 30},
      {"1899-12-31", "date 1899-12-31: the year must be between 1900 and 2000"},
      {"2001-01-01", "date 2001-01-01: the year must be between 1900 and 2000"},
      {"1955-02-30",
       "date 1955-02-30: February has 29 days at most (the 29th is taken in every year)"},
      {"1955-04-31", "date 1955-04-31: April has 30 days"},
      {"1955-11-31", "date 1955-11-31: November has 30 days"},
      {"1955-01-32", "date 1955-01-32: January has 31 days"},
      {"1955-03-00", "date 1955-03-00: days count from 01"},
      {"1955-00-10", "date 1955-00-10: the month must be between 01 and 12"},
      {"1955-13-10", "date 1955-13-10: the month must be between 01 and 12"},
      // Only the ISO form: no two-digit years, no other separators or widths.
      {"55-03-05", "date 55-03-05: not a date of the form YYYY-MM-DD, such as 1955-03-05"},
      {"1955-3-5", "date 1955-3-5: not a date of the form YYYY-MM-DD, such as 1955-03-05"},
      {"1955/03/05", "date 1955/03/05: not a date of the form YYYY-MM-DD, such as 1955-03-05"},
      {"1955-03-05T00",
       "date 1955-03-05T00: not a date of the form YYYY-MM-DD, such as 1955-03-05"},
      {"", "date \"\": not a date of the form YYYY-MM-DD, such as 1955-03-05"},
      {"5 March 1955",
       "date \"5 March 1955\": not a date of the form YYYY-MM-DD, such as 1955-03-05"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.date);
    const CheckedRequest checked = CheckRequest(c.date, "ann", "full");
    if (c.error.empty()) {
      ASSERT_TRUE(checked.request);
      EXPECT_EQ(checked.request->birth.year, c.year);
      EXPECT_EQ(checked.request->birth.month, c.month);
      EXPECT_EQ(checked.request->birth.day, c.day);
    } else {
      EXPECT_FALSE(checked.request);
      // The whole list is compared, so a second error for the same date would fail the test as
      // well.
      EXPECT_EQ(checked.errors, std::vector<std::string>{c.error});
    }
  }
}

TEST(BirthArgumentsTest, TrueSkyDatesRunFrom1800To2399InTheGregorianCalendar) {
  // The leap-year rule shows at the century years: 2000 divides by 400 and keeps its 29th of
  // February, while 1900 divides by 100 but not by 400 and loses it. The message for February
  // names the year, since the number of days depends on it; April's doesn't.
  const std::vector<DateCase> cases = {
      {"1800-01-01", "", 1800, 1, 1},
      {"2399-12-31", "", 2399, 12, 31},
      {"2010-06-15", "", 2010, 6, 15},
      {"2000-02-29", "", 2000, 2, 29},
      {"2024-02-29", "", 2024, 2, 29},
      {"1799-12-31", "date 1799-12-31: the year must be between 1800 and 2399"},
      {"2400-01-01", "date 2400-01-01: the year must be between 1800 and 2399"},
      {"1900-02-29", "date 1900-02-29: February 1900 has 28 days (1900 is no leap year)"},
      {"2023-02-29", "date 2023-02-29: February 2023 has 28 days (2023 is no leap year)"},
      {"2024-02-30", "date 2024-02-30: February 2024 has 29 days"},
      {"2010-04-31", "date 2010-04-31: April has 30 days"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.date);
    // The span of dates changes the calendar rule along with the range of years: 1900-02-29 is
    // taken in the test above, without this argument, and refused here.
    const CheckedRequest checked = CheckRequest(c.date, "ann", "full", TRUE_SKY_DATES);
    if (c.error.empty()) {
      ASSERT_TRUE(checked.request);
      EXPECT_EQ(checked.request->birth.year, c.year);
      EXPECT_EQ(checked.request->birth.month, c.month);
      EXPECT_EQ(checked.request->birth.day, c.day);
    } else {
      EXPECT_FALSE(checked.request);
      EXPECT_EQ(checked.errors, std::vector<std::string>{c.error});
    }
  }
}

struct NameCase {
  std::string given;
  std::string name;     // what the field holds; empty with an error
  std::string message;  // the warning, or the error when nothing is taken
};

TEST(BirthArgumentsTest, NamesAreWhatTheNameFieldWouldHoldTyped) {
  const std::string thirty(30, 'x');
  // The limit of 30 applies to what is left after characters are dropped: thirty letters and a
  // minus sign fit, while thirty-one letters are refused, not cut short. A character dropped or
  // replaced more than once is named once, as with "!!" or the two \xC3\x9F. Messages show a tab
  // as <U+0009> and bytes that aren't UTF-8 as <0xE9>. Some literals are split after \x9F because
  // a hex escape runs on through any hex digits that follow, so a letter such as e or a would
  // become part of it.
  const std::vector<NameCase> cases = {
      {"", "", ""},
      {"ann", "ANN", ""},
      {"J. R. R. Tolkien 3rd", "J. R. R. TOLKIEN 3RD", ""},
      {"a:b;c<d=e>f?g@h[i\\j]k^l_m`n", "A:B;C<D=E>F?G@H[I\\J]K^L_M`N", ""},
      {"Mary-Jane O'Brien", "MARYJANE OBRIEN",
       "name \"Mary-Jane O'Brien\": the name field leaves out the minus sign (-) and the "
       "apostrophe ('), giving \"MARYJANE OBRIEN\""},
      {"Doe, Jane!!", "DOE JANE",
       "name \"Doe, Jane!!\": the name field leaves out the comma (,) and the exclamation mark "
       "(!), giving \"DOE JANE\""},
      {"Jos\xC3\xA9\tMar{i}a", "JOSEMARIA",
       "name \"Jos\xC3\xA9<U+0009>Mar{i}a\": \xC3\xA9 as E, and the name field leaves out the "
       "tab, the left brace ({) and the right brace (}), giving \"JOSEMARIA\""},
      // Letters with diacritics become their base letters before the field's rule.
      {"Zo\xC3\xAB Stra\xC3\x9F"
       "e",
       "ZOE STRASSE",
       "name \"Zo\xC3\xAB Stra\xC3\x9F"
       "e\": \xC3\xAB as E and \xC3\x9F as SS, giving \"ZOE STRASSE\""},
      {"\xC3\x98rsted \xC3\x86gir \xC3\xB8\xC3\xB8", "ORSTED AEGIR OO",
       "name \"\xC3\x98rsted \xC3\x86gir \xC3\xB8\xC3\xB8\": \xC3\x98 as O, \xC3\x86 as AE and "
       "\xC3\xB8 as O, giving \"ORSTED AEGIR OO\""},
      {"Rene\xCC\x81", "RENE",  // decomposed: e and a combining acute accent
       "name \"Rene\xCC\x81\": e\xCC\x81 as E, giving \"RENE\""},
      {"\xC3\x9F"
       "a\xC3\x9F",
       std::string("SSASS"),
       "name \"\xC3\x9F"
       "a\xC3\x9F\": \xC3\x9F as SS, giving \"SSASS\""},
      // A name of which nothing is left is no name the field would show.
      {"\xE6\x97\xA5\xE6\x9C\xAC", "",
       "name \"\xE6\x97\xA5\xE6\x9C\xAC\": nothing is left of it for the name field, which "
       "leaves out the character \xE6\x97\xA5 (U+65E5) and the character \xE6\x9C\xAC (U+672C)"},
      {"--", "",
       "name \"--\": nothing is left of it for the name field, which leaves out the minus sign "
       "(-)"},
      {"  ", "  ", ""},  // blanks are typed blanks
      {thirty, std::string(30, 'X'), ""},
      {thirty + "-", std::string(30, 'X'),
       "name \"" + thirty + "-\": the name field leaves out the minus sign (-), giving \"" +
           std::string(30, 'X') + "\""},
      {thirty + "y", "", "name \"" + thirty + "y\": 31 characters; the name field holds 30"},
      {"ann\xE9", "", "name \"ann<0xE9>\": not UTF-8 text"},
      {"ann\xC0\xAF", "", "name \"ann<0xC0><0xAF>\": not UTF-8 text"},  // an overlong '/'
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.given);
    const CheckedRequest checked = CheckRequest("1955-03-05", c.given, "chart");
    if (!checked.request) {
      EXPECT_EQ(checked.errors, std::vector<std::string>{c.message});
      // A refused case must have an empty name in the table; otherwise a name that was expected to
      // be taken could pass here on its message alone.
      EXPECT_EQ(c.name, "");
      continue;
    }
    EXPECT_EQ(checked.request->birth.personName, c.name);
    // Going to capitals is no reason for a warning: "ann" becomes "ANN" with an empty message.
    // Only dropped or replaced characters give one.
    EXPECT_EQ(checked.warning, c.message);
  }
}

TEST(BirthArgumentsTest, ReportKindsNameTheMenuChoices) {
  // The kind is matched without regard to case or to blanks around it, as " Full " shows.
  const std::vector<std::pair<std::string, ReportOption>> kinds = {
      {"full", ReportOption::FULL_REPORT},
      {"chart", ReportOption::STAR_CHART},
      {"chart-reading", ReportOption::CHART_AND_READING},
      {"reading", ReportOption::READING},
      {"screen", ReportOption::READING_ON_SCREEN},
      {" Full ", ReportOption::FULL_REPORT},
  };
  for (const auto& [kind, option] : kinds) {
    // An empty name is valid, so only the kind can cause a refusal here.
    const CheckedRequest checked = CheckRequest("1955-03-05", "", kind);
    ASSERT_TRUE(checked.request) << kind;
    EXPECT_EQ(checked.request->option, option) << kind;
    // The kinds in this table set the option and leave the data report at NONE; positions and
    // aspects, below, are told by the data field instead.
    EXPECT_EQ(checked.request->data, DataReport::NONE) << kind;
  }
  const CheckedRequest positions = CheckRequest("1955-03-05", "", "Positions");
  ASSERT_TRUE(positions.request);
  EXPECT_EQ(positions.request->data, DataReport::POSITIONS);
  const CheckedRequest aspects = CheckRequest("1955-03-05", "", "ASPECTS");
  ASSERT_TRUE(aspects.request);
  EXPECT_EQ(aspects.request->data, DataReport::ASPECTS);
  // Checking goes on after the first fault: the bad date and the bad kind are both reported, the
  // date first. A number isn't taken as a kind.
  const CheckedRequest wrong = CheckRequest("1955-02-30", "", "1");
  EXPECT_EQ(wrong.errors,
            (std::vector<std::string>{
                "date 1955-02-30: February has 29 days at most (the 29th is taken in every year)",
                "report 1: not one of full, chart, chart-reading, reading, screen, positions, "
                "aspects or wheel"}));
}

}  // namespace
}  // namespace zg
