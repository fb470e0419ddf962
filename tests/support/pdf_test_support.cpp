#include "support/pdf_test_support.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "backends/printing/pdf_typesetter.h"
#include "devices/cp437.h"

// POSIX leaves declaring it to the program; glibc declares it only under _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace zg::testing {
namespace {

// pdftotext places text by the grid's own column width, the margin included.
const std::string COLUMN_PITCH_TEXT = std::to_string(PDF_COLUMN_PITCH);
const int MARGIN_COLUMNS = static_cast<int>(PDF_LEFT_MARGIN / PDF_COLUMN_PITCH);
constexpr char FORM_FEED = '\f';
constexpr std::string_view LINE_END = "\r\n";

std::string TrimRight(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string WithoutMargin(std::string line) {
  size_t blanks = line.find_first_not_of(' ');
  line.erase(0, std::min<size_t>(blanks, MARGIN_COLUMNS));
  return line;
}

PageText TrimBlankLines(PageText page) {
  while (!page.empty() && page.back().empty()) page.pop_back();
  size_t first = 0;
  while (first < page.size() && page[first].empty()) ++first;
  page.erase(page.begin(), page.begin() + static_cast<long>(first));
  return page;
}

std::string PrintedUtf8(std::string_view cp437) {
  std::string text;
  for (unsigned char byte : cp437) text += Utf8(PrintedGlyph(byte));
  return text;
}

// Splits one form of printer bytes into sheets of at most 66 lines.
void AddSheets(std::string_view form, std::vector<PageText>& pages) {
  PageText sheet;
  size_t start = 0;
  while (start < form.size()) {
    size_t end = form.find(LINE_END, start);
    std::string_view line = form.substr(start, end == std::string_view::npos ? end : end - start);
    sheet.push_back(TrimRight(PrintedUtf8(line)));
    if (static_cast<int>(sheet.size()) == PAGE_LINES) {
      pages.push_back(TrimBlankLines(std::move(sheet)));
      sheet.clear();
    }
    if (end == std::string_view::npos) break;
    start = end + LINE_END.size();
  }
  if (!TrimBlankLines(sheet).empty()) pages.push_back(TrimBlankLines(std::move(sheet)));
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  ToolResult result;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, n);
  close(pipeEnds[0]);
  if (spawned != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  return result;
}

std::vector<PageText> PdfPageTexts(const std::string& pdfPath) {
  ToolResult text =
      RunTool({"pdftotext", "-layout", "-fixed", COLUMN_PITCH_TEXT, "-enc", "UTF-8", pdfPath, "-"});
  EXPECT_EQ(text.exitStatus, 0) << "pdftotext could not read " << pdfPath;
  std::vector<PageText> pages;
  std::string_view all = text.output;
  // pdftotext ends every page with a form feed.
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find(FORM_FEED, start);
    if (end == std::string_view::npos) end = all.size();
    std::istringstream lines{std::string(all.substr(start, end - start))};
    PageText page;
    for (std::string line; std::getline(lines, line);)
      page.push_back(WithoutMargin(TrimRight(line)));
    pages.push_back(TrimBlankLines(std::move(page)));
    start = end + 1;
  }
  return pages;
}

std::vector<PageText> PrintoutPageTexts(std::string_view printerBytes) {
  std::vector<PageText> pages;
  size_t start = 0;
  while (start <= printerBytes.size()) {
    size_t end = printerBytes.find(FORM_FEED, start);
    std::string_view form =
        printerBytes.substr(start, end == std::string_view::npos ? end : end - start);
    AddSheets(form, pages);
    if (end == std::string_view::npos) break;
    start = end + 1;
    if (printerBytes.substr(start, LINE_END.size()) == LINE_END) start += LINE_END.size();
  }
  return pages;
}

PdfFacts ReadPdfFacts(const std::string& pdfPath) {
  ToolResult info = RunTool({"pdfinfo", pdfPath});
  EXPECT_EQ(info.exitStatus, 0) << "pdfinfo could not read " << pdfPath;
  PdfFacts facts;
  std::istringstream lines(info.output);
  for (std::string line; std::getline(lines, line);) {
    std::string value = line.substr(line.find(':') + 1);
    value.erase(0, value.find_first_not_of(' '));
    if (line.starts_with("Pages:")) facts.pages = std::stoi(value);
    if (line.starts_with("Page size:")) facts.pageSize = value;
  }
  return facts;
}

void ExpectPdfShowsPrintout(const std::string& pdfPath, std::string_view printerBytes) {
  std::vector<PageText> expected = PrintoutPageTexts(printerBytes);
  std::vector<PageText> shown = PdfPageTexts(pdfPath);
  ASSERT_EQ(shown.size(), expected.size()) << "page count of " << pdfPath;
  for (size_t page = 0; page < expected.size(); ++page) {
    EXPECT_EQ(shown[page], expected[page]) << "page " << page + 1 << " of " << pdfPath;
  }
}

}  // namespace zg::testing
