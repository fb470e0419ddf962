// Whole sessions printed to a PDF show, page for page, what the printer bytes
// hold, and the PDF is complete each time the program asks for another horoscope.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "backends/printing/pdf/pdf_destination.h"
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

using testing::ExpectValidPdf;

// Title key, 5 March 1955, the name, the option and the printer-ready key.
std::string HoroscopeKeys(char option, const std::string& name = "ann") {
  return "x55\r3\r5\rY" + name + "\rY" + option + " ";
}

// Hands out the keys of a script and calls a hook, with the number of keys taken
// so far, just before each key is taken.
class HookedKeyboard : public Keyboard {
 public:
  HookedKeyboard(std::string_view keys, std::function<void(std::size_t)> hook)
      : script_(keys), hook_(std::move(hook)) {}
  Key Poll() override { return script_.Poll(); }
  Key Wait() override {
    hook_(taken_++);
    return script_.Wait();
  }

 private:
  ScriptedKeyboard script_;
  std::function<void(std::size_t)> hook_;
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

TEST(PrintedPdfTest, FullReportShowsTheSamePagesAsThePrinterBytesOnEitherPaper) {
  const std::string keys = HoroscopeKeys('1') + "Nk";
  const std::pair<PaperSize, const char*> papers[] = {{PaperSize::LETTER, "612 x 792 pts (letter)"},
                                                      {PaperSize::A4, "595.276 x 841.89 pts (A4)"}};
  for (auto [paper, size] : papers) {
    SCOPED_TRACE(size);
    TemporaryFolder folder;
    const std::string pdf = folder.Path("report.pdf");
    {
      ScriptedKeyboard keyboard(keys);
      PdfDestination destination(pdf, paper);
      RunSession(keyboard, destination);
    }
    ExpectValidPdf(pdf);
    ExpectPdfShowsPrintout(pdf, PrinterBytes(keys));
    const testing::PdfFacts facts = ReadPdfFacts(pdf);
    EXPECT_EQ(facts.pages, 4);  // chart, data tables, reading, ascendant page
    EXPECT_EQ(facts.pageSize, size);
    EXPECT_EQ(facts.title, "ANN");
  }
}

// Horoscopes of every printed option, one after the other: at each
// another-horoscope question the file is a sound PDF of every report so far.
TEST(PrintedPdfTest, ManyHoroscopesInOneSessionGiveOnePdfCompleteAtEachQuestion) {
  TemporaryFolder folder;
  const std::string pdf = folder.Path("session.pdf");
  std::string keys;
  std::map<std::size_t, std::string> questions;  // the key that answers, the session so far
  for (int horoscope = 0; horoscope < 12; ++horoscope) {
    keys += HoroscopeKeys(static_cast<char>('1' + horoscope % 4),
                          "person " + std::string(1, static_cast<char>('a' + horoscope)));
    questions[keys.size()] = keys + "Nk";
    keys += "Y";
  }
  keys.back() = 'N';
  keys += "k";
  int questionsChecked = 0;
  {
    HookedKeyboard keyboard(keys, [&](std::size_t taken) {
      auto question = questions.find(taken);
      if (question == questions.end()) return;
      SCOPED_TRACE("at question " + std::to_string(++questionsChecked));
      ExpectValidPdf(pdf);
      ExpectPdfShowsPrintout(pdf, PrinterBytes(question->second));
    });
    PdfDestination destination(pdf, PaperSize::LETTER);
    RunSession(keyboard, destination);
  }
  EXPECT_EQ(questionsChecked, 12);
  ExpectValidPdf(pdf);
  ExpectPdfShowsPrintout(pdf, PrinterBytes(keys));
  // Each horoscope is found by its name and birth date, at its first page.
  constexpr int SHEETS_OF_OPTION[] = {4, 1, 2, 1};
  std::vector<testing::OutlineEntry> outline;
  for (int horoscope = 0, page = 1; horoscope < 12; page += SHEETS_OF_OPTION[horoscope++ % 4]) {
    outline.push_back(
        {"PERSON " + std::string(1, static_cast<char>('A' + horoscope)) + ", 5 March 1955", page});
  }
  EXPECT_EQ(testing::ReadPdfOutline(pdf), outline);
  EXPECT_EQ(ReadPdfFacts(pdf).title, "Zenithgram: 12 horoscopes");
}

}  // namespace
}  // namespace zg
