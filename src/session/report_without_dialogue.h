#pragma once
// Horoscopes without the dialogue: the report for a birth date, a name and an
// option, made by the same sections as the dialogue's report, with nobody at the
// screen.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "astro/positions_source.h"
#include "devices/printer.h"
#include "devices/screen.h"
#include "session/horoscope.h"

namespace zg {

// A fresh horoscope for the birth data and the option, its positions computed
// from the sky: the figures the option prints, or those asked for.
Horoscope ComputedHoroscope(const BirthData& birth, ReportOption option,
                            const PositionsSource& sky = ClassicSky());
Horoscope ComputedHoroscope(const BirthData& birth, ReportOption option, const PositionsSource& sky,
                            Figures figures);

// Prints the reports of printed options (1 to 4), one after another: the bytes,
// page breaks and report framing the dialogue prints, without its printer-ready
// warning and waiting message.  The screen, keys and clock nobody watches are
// made once, for all of them, since no printed page reads them.
class UnwatchedPrinter {
 public:
  explicit UnwatchedPrinter(Printer& printer);
  ~UnwatchedPrinter();
  UnwatchedPrinter(const UnwatchedPrinter&) = delete;
  UnwatchedPrinter& operator=(const UnwatchedPrinter&) = delete;

  void Print(const Horoscope& horoscope);

 private:
  struct Unwatched;
  std::unique_ptr<Unwatched> unwatched_;
};

// One page of the on-screen reading: the 25 rows of 80 code page 437 characters.
using ScreenPage = std::array<std::string, Screen::ROWS>;

// The on-screen reading (option 5) as the screen shows its three pages, with the
// key prompt under the first two left out, and what an earlier page left in a
// row that a later one wrote to.
std::vector<ScreenPage> ReadingPages(const Horoscope& horoscope);

}  // namespace zg
