#include "session/report_without_dialogue.h"

#include "devices/devices.h"
#include "reading/screen_reading.h"
#include "session/report_sections.h"

namespace zg {
namespace {

// A printer that takes nothing: the on-screen reading prints nothing.
class NoPaper : public PrinterDestination {
 public:
  void Write(std::string_view /*bytes*/) override {}
};

// Answers every key wait at once, keeping the screen as it stood when the key was
// asked for.  The key prompt is what was written last, so it stands on the
// cursor's row; that row is left blank.
class PageTakingKeyboard : public Keyboard {
 public:
  explicit PageTakingKeyboard(Screen& screen) : screen_(screen) {}
  Key Poll() override { return ANY_KEY; }
  Key Wait() override {
    pages.push_back(PageOf(screen_));
    pages.back()[screen_.CursorRow() - 1] = std::string(Screen::COLUMNS, ' ');
    screen_.ForgetWrites();
    return ANY_KEY;
  }
  // A row the page left alone is kept as an earlier page wrote it (the banner
  // above the cleared rows); in a row the page wrote to, a cell it did not write
  // is an earlier page's leftover, such as the last column that clearing a row
  // does not reach, and is left blank.
  static ScreenPage PageOf(const Screen& screen) {
    ScreenPage page;
    for (int row = 1; row <= Screen::ROWS; ++row) {
      std::string text = screen.RowText(row);
      if (RowWritten(screen, row)) {
        for (int column = 1; column <= Screen::COLUMNS; ++column) {
          if (!screen.Written(row, column)) text[column - 1] = ' ';
        }
      }
      page[row - 1] = std::move(text);
    }
    return page;
  }
  std::vector<ScreenPage> pages;

 private:
  static bool RowWritten(const Screen& screen, int row) {
    for (int column = 1; column <= Screen::COLUMNS; ++column) {
      if (screen.Written(row, column)) return true;
    }
    return false;
  }
  static constexpr char ANY_KEY[] = " ";
  Screen& screen_;
};

// The devices of a report nobody watches: a screen in memory and a keyboard that
// answers at once, around the given printer.
struct UnwatchedDevices {
  explicit UnwatchedDevices(Printer& printer) : devices{screen, keyboard, printer, clock} {}
  Screen screen;
  PageTakingKeyboard keyboard{screen};
  SilentClock clock;
  Devices devices;
};

}  // namespace

Horoscope ComputedHoroscope(const BirthData& birth, ReportOption option,
                            const PositionsSource& sky) {
  return ComputedHoroscope(birth, option, sky, FiguresOf(option));
}

Horoscope ComputedHoroscope(const BirthData& birth, ReportOption option, const PositionsSource& sky,
                            Figures figures) {
  // The positions are made in the horoscope's own place, not copied into it.
  return Horoscope{birth, option, sky.PositionsAt(birth, figures)};
}

struct UnwatchedPrinter::Unwatched : UnwatchedDevices {
  using UnwatchedDevices::UnwatchedDevices;
};

UnwatchedPrinter::UnwatchedPrinter(Printer& printer)
    : unwatched_(std::make_unique<Unwatched>(printer)) {}

UnwatchedPrinter::~UnwatchedPrinter() = default;

void UnwatchedPrinter::Print(const Horoscope& horoscope) {
  PrintReportSections(unwatched_->devices, horoscope);
  unwatched_->keyboard.pages.clear();
}

std::vector<ScreenPage> ReadingPages(const Horoscope& horoscope) {
  NoPaper noPaper;
  Printer printer(noPaper);
  UnwatchedDevices unwatched(printer);
  ShowReading(unwatched.devices, horoscope.Input());
  std::vector<ScreenPage> pages = std::move(unwatched.keyboard.pages);
  pages.push_back(PageTakingKeyboard::PageOf(unwatched.screen));
  return pages;
}

}  // namespace zg
