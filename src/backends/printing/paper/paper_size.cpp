/*
 * Answers from one table what sheet and name a paper has and which paper a name means.
 * SystemPaperSize takes a name from the environment or else from a file's text and looks it up in
 * that table. A file that cannot be opened and an unknown name both end in US Letter, not in an
 * error.
 */
#include "backends/printing/paper/paper_size.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "devices/ascii_case.h"

namespace zg {
namespace {

struct Paper {
  PaperSize size;
  std::string_view name;
  SheetSize sheet;  // points, as libpaper gives them
};

constexpr std::array<Paper, 2> PAPERS = {{
    {PaperSize::LETTER, "letter", {612.0, 792.0}},  // 8.5 x 11 inches
    {PaperSize::A4, "a4", {595.276, 841.89}},       // 210 x 297 mm
}};

constexpr const char* PAPERSIZE_VARIABLE = "PAPERSIZE";
constexpr const char* PAPERCONF_VARIABLE = "PAPERCONF";
constexpr const char* SYSTEM_PAPERSIZE_FILE = "/etc/papersize";
constexpr char COMMENT = '#';

const Paper& PaperOf(PaperSize size) {
  // The result is dereferenced without a test for the end, so a new PaperSize needs its row in
  // PAPERS too.
  return *std::find_if(PAPERS.begin(), PAPERS.end(),
                       [size](const Paper& paper) { return paper.size == size; });
}

std::optional<std::string> FileContents(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace

SheetSize SheetOf(PaperSize paper) { return PaperOf(paper).sheet; }

std::string_view PaperName(PaperSize paper) { return PaperOf(paper).name; }

std::optional<PaperSize> PaperNamed(std::string_view name) {
  for (const Paper& paper : PAPERS) {
    if (SameIgnoringCase(name, paper.name)) return paper.size;
  }
  return std::nullopt;
}

std::optional<std::string> PapersizeFileName(std::string_view contents) {
  std::istringstream words{std::string(contents)};
  for (std::string word; words >> word;) {
    if (word.front() != COMMENT) return word;
    // With "# office" on one line and "a4" on the next, the word "#" drops its line and "a4" is
    // returned; "a4#x" is returned whole.
    words.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return std::nullopt;
}

PaperSize SystemPaperSize() {
  std::optional<std::string> name;
  // A name set here decides alone: when it is unknown, the file is not consulted.
  if (const char* variable = std::getenv(PAPERSIZE_VARIABLE);
      variable != nullptr && *variable != '\0') {
    name = variable;
  } else {
    const char* file = std::getenv(PAPERCONF_VARIABLE);
    std::optional<std::string> contents = FileContents(file ? file : SYSTEM_PAPERSIZE_FILE);
    if (contents) name = PapersizeFileName(*contents);
  }
  return name ? PaperNamed(*name).value_or(PaperSize::LETTER) : PaperSize::LETTER;
}

}  // namespace zg
