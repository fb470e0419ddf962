// The paper the program lays its sheets out on, chosen as a user chooses it: with
// --paper, else the system's paper (PAPERSIZE, then the papersize file), else US
// Letter; for a PDF's pages and for the media a CUPS job asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/cups_test_server.h"
#include "support/file_contents.h"
#include "support/pdf_test_support.h"
#include "support/running_program.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using namespace std::chrono_literals;
using testing::RunningProgram;

constexpr auto RUN_LIMIT = 20s;
constexpr const char* A4_SIZE = "595.276 x 841.89 pts (A4)";
constexpr const char* LETTER_SIZE = "612 x 792 pts (letter)";

struct PaperCase {
  const char* name;
  std::vector<std::string> option;  // --paper and its value, or nothing
  const char* papersize;            // PAPERSIZE; empty counts as not set
  const char* papersizeFile;        // what the papersize file holds; nullptr: no file
  bool a4;
};

// Every case sets both PAPERSIZE and the file, so that nothing of the machine's
// own settings gets in.
const PaperCase PAPER_CASES[] = {
    {"OptionA4", {"--paper", "a4"}, "letter", "letter\n", true},
    {"OptionLetter", {"--paper=letter"}, "a4", "a4\n", false},
    {"PapersizeA4", {}, "A4", "letter\n", true},
    {"PapersizeLetter", {}, "letter", "a4\n", false},
    {"FileA4", {}, "", "# the system's paper\na4\n", true},
    {"FileLetter", {}, "", "  Letter\n", false},
    {"NothingSet", {}, "", nullptr, false},
    {"AnotherPaperCountsAsLetter", {}, "legal", "a4\n", false},
};

void PrintTo(const PaperCase& paperCase, std::ostream* out) { *out << paperCase.name; }

// The environment entries of a case; the papersize file is made in the folder.
std::vector<std::string> PaperEnvironment(const PaperCase& c, const TemporaryFolder& folder) {
  const std::string file = folder.Path("papersize");
  if (c.papersizeFile != nullptr) WriteFile(file, c.papersizeFile);
  return {std::string("PAPERSIZE=") + c.papersize, "PAPERCONF=" + file};
}

// Runs a session that prints one star chart; the program's exit status.
int RunChart(const std::vector<std::string>& printer, const PaperCase& c,
             const std::vector<std::string>& environment) {
  std::vector<std::string> arguments = printer;
  arguments.insert(arguments.end(), c.option.begin(), c.option.end());
  RunningProgram program(arguments, environment);
  // Title key, 5 March 1955, the name, option 2, the printer-ready key, then no more.
  program.Type("x55\r3\r5\rYada\rY2 Nk");
  std::optional<int> status = program.WaitForExit(RUN_LIMIT);
  EXPECT_EQ(status, 0) << program.Errors();
  return status.value_or(-1);
}

class PaperChoiceTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperChoiceTest, PdfPagesAreOnTheChosenPaper) {
  const PaperCase& c = GetParam();
  TemporaryFolder folder;
  const std::string pdf = folder.Path("ada.pdf");
  ASSERT_EQ(RunChart({"--printer", pdf}, c, PaperEnvironment(c, folder)), 0);
  EXPECT_EQ(testing::ReadPdfFacts(pdf).pageSize, c.a4 ? A4_SIZE : LETTER_SIZE);
}

INSTANTIATE_TEST_SUITE_P(Settings, PaperChoiceTest, ::testing::ValuesIn(PAPER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The same choice names the media of a CUPS job.
TEST(PaperChoiceCupsTest, JobsAskForTheChosenMedia) {
  if (!testing::CupsTestServer::Installed()) GTEST_SKIP() << "cupsd is not installed";
  std::string failure;
  std::unique_ptr<testing::CupsTestServer> server = testing::StartCupsTestServer(failure);
  ASSERT_TRUE(server) << failure;
  server->AddTextQueue("paper");
  for (const PaperCase& c : {PAPER_CASES[0], PAPER_CASES[3], PAPER_CASES[4]}) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    std::vector<std::string> environment = PaperEnvironment(c, folder);
    environment.push_back("CUPS_SERVER=" + server->Socket());
    ASSERT_EQ(RunChart({"--printer", "cups:paper"}, c, environment), 0);
    ASSERT_TRUE(server->WaitUntilIdle("paper", RUN_LIMIT));
    const std::string options = " " + server->JobOptions().back() + " ";
    EXPECT_NE(options.find(c.a4 ? " media=a4 " : " media=letter "), std::string::npos) << options;
  }
}

}  // namespace
}  // namespace zg
