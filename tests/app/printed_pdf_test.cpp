// Whole sessions printed to a PDF show, page for page, what the printer bytes
// hold, and the PDF is complete each time the program asks for another horoscope.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backends/printing/pdf_destination.h"
#include "devices/devices.h"
#include "session/program.h"
#include "support/fake_clock.h"
#include "support/memory_printer_destination.h"
#include "support/pdf_test_support.h"
#include "support/scripted_keyboard.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using testing::ExpectPdfShowsPrintout;
using testing::ReadPdfFacts;

// Title key, 5 March 1955, the name, the option and the printer-ready key.
std::string HoroscopeKeys(char option) { return std::string("x55\r3\r5\rYann\rY") + option + " "; }

// Hands out the keys of a script and calls a hook just before the key with the
// given number (counted from 0) is taken.
class HookedKeyboard : public Keyboard {
 public:
  HookedKeyboard(std::string_view keys, std::size_t hookedKey, std::function<void()> hook)
      : script_(keys), hookedKey_(hookedKey), hook_(std::move(hook)) {}
  Key Poll() override { return script_.Poll(); }
  Key Wait() override {
    if (taken_++ == hookedKey_) hook_();
    return script_.Wait();
  }

 private:
  ScriptedKeyboard script_;
  std::size_t hookedKey_;
  std::function<void()> hook_;
  std::size_t taken_ = 0;
};

void RunSession(Keyboard& keyboard, PrinterDestination& destination) {
  Screen screen;
  Printer printer(destination);
  FakeClock clock;
  Devices devices{screen, keyboard, printer, clock};
  RunProgram(devices);
}

std::string PrinterBytes(std::string_view keys) {
  ScriptedKeyboard keyboard(keys);
  MemoryPrinterDestination paper;
  RunSession(keyboard, paper);
  return paper.Bytes();
}

TEST(PrintedPdfTest, FullReportShowsTheSamePagesAsThePrinterBytes) {
  TemporaryFolder folder;
  const std::string pdf = folder.Path("report.pdf");
  const std::string keys = HoroscopeKeys('1') + "Nk";
  {
    ScriptedKeyboard keyboard(keys);
    PdfDestination destination(pdf);
    RunSession(keyboard, destination);
  }
  ExpectPdfShowsPrintout(pdf, PrinterBytes(keys));
  const testing::PdfFacts facts = ReadPdfFacts(pdf);
  EXPECT_EQ(facts.pages, 4);  // chart, data tables, reading, ascendant page
  EXPECT_EQ(facts.pageSize, "612 x 792 pts (letter)");
}

TEST(PrintedPdfTest, TwoHoroscopesInOneSessionGiveOnePdf) {
  TemporaryFolder folder;
  const std::string pdf = folder.Path("session.pdf");
  const std::string first = HoroscopeKeys('2');
  const std::string keys = first + "Y" + HoroscopeKeys('3') + "Nk";
  int pagesAtTheQuestion = 0;
  {
    // The "Y" is the answer to the first another-horoscope question.
    HookedKeyboard keyboard(keys, first.size(),
                            [&] { pagesAtTheQuestion = ReadPdfFacts(pdf).pages; });
    PdfDestination destination(pdf);
    RunSession(keyboard, destination);
  }
  EXPECT_EQ(pagesAtTheQuestion, 1) << "the first report is complete before the question";
  EXPECT_EQ(ReadPdfFacts(pdf).pages, 3);
  ExpectPdfShowsPrintout(pdf, PrinterBytes(keys));
}

}  // namespace
}  // namespace zg
