#pragma once
// The sheets the paper form fills, collected as plain data for tests to compare.
#include <string>
#include <string_view>
#include <vector>

#include "backends/printing/paper/paper_form.h"

namespace zg {

// One sheet: its lines top to bottom, as the form hands them on.
struct PrintedPage {
  std::vector<std::string> lines;
  bool operator==(const PrintedPage&) const = default;
};

inline std::vector<PrintedPage> PagesOf(std::string_view printedBytes) {
  class Collector : public PaperFormSink {
   public:
    void Line(std::string_view line) override { page_.lines.emplace_back(line); }
    void SheetEnd() override {
      pages.push_back(std::move(page_));
      page_ = {};
    }
    std::vector<PrintedPage> pages;

   private:
    PrintedPage page_;
  };
  Collector collector;
  LayOutPages(printedBytes, collector);
  return std::move(collector.pages);
}

}  // namespace zg
