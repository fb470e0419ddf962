/*
 * Takes a horoscope whose birth data and option are set through to its finished output. A printed
 * option first waits for a key at the printer warning, the on-screen reading does not; both then
 * show the waiting message while the positions are computed.
 */
#include "session/report_sequence.h"

#include "reading/screen_reading.h"
#include "session/report_sections.h"
#include "ui/centered_text.h"
#include "ui/colours.h"
#include "ui/line_input.h"

namespace zg {
namespace {

constexpr int FIRST_CLEARED_ROW = 5;
constexpr int MESSAGE_ROW = 10;
constexpr int KEY_PROMPT_ROW = 22;

void ShowWaitingMessage(Screen& screen) {
  ClearRows(screen, FIRST_CLEARED_ROW);
  screen.SetForeground(colour::BLINKING_RED);
  PrintCentered(screen, "THE COMPUTER IS THINKING! PLEASE WAIT FOR RESULTS", MESSAGE_ROW);
  screen.SetForeground(colour::BLACK);
}

}  // namespace

void ShowPrinterReadyWarning(Devices& devices) {
  devices.screen.SetForeground(colour::RED);
  ClearRows(devices.screen, FIRST_CLEARED_ROW);
  PrintCentered(devices.screen, "CHECK THAT THE PRINTER IS ON, READY AND AT TOP OF FORM",
                MESSAGE_ROW);
  WaitForKey(devices, KEY_PROMPT_ROW);
}

void ProduceReport(Devices& devices, Horoscope& horoscope, const PositionsSource& sky) {
  const bool onScreen = SectionsOf(horoscope.option).onScreen;
  if (!onScreen) ShowPrinterReadyWarning(devices);
  ShowWaitingMessage(devices.screen);
  // The positions must be stored before either branch, since both read them from the horoscope.
  // Only the full report asks for the data page's figures.
  horoscope.ephemeris = sky.PositionsAt(horoscope.birth, FiguresOf(horoscope.option));
  if (onScreen) {
    ShowReading(devices, horoscope.Input());
  } else {
    PrintReportSections(devices, horoscope);
  }
}

}  // namespace zg
