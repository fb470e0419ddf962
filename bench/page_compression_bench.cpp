// The compression of a PDF page's content: libdeflate, which the PDF writer uses,
// against zlib at the levels and match tables one would try, on the content
// streams of real full reports.  Each benchmark gives the compressed bytes of a
// page as a counter beside its time.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/printing/pdf/pdf_document.h"
#include "backends/printing/pdf/pdf_page_grid.h"
#include "backends/printing/pdf/pdf_typesetter.h"
#include "session/report_without_dialogue.h"

namespace {

class Collected : public zg::PrinterDestination {
 public:
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The printed bytes of the full reports of 25 dates spread over the century.
const std::string& PrintedReports() {
  static const std::string bytes = [] {
    constexpr int REPORTS = 25;
    Collected paper;
    zg::Printer printer(paper, zg::PrinterHandOver::WHOLE_REPORTS);
    zg::UnwatchedPrinter unwatched(printer);
    for (int i = 0; i < REPORTS; ++i) {
      const zg::BirthData birth{static_cast<float>(1900 + i * 4), static_cast<float>(i % 12 + 1),
                                static_cast<float>(i % 28 + 1), "JANE DOE"};
      unwatched.Print(zg::ComputedHoroscope(birth, zg::ReportOption::FULL_REPORT));
    }
    return paper.Bytes();
  }();
  return bytes;
}

zg::PdfPageGrid LetterGrid() { return zg::GridOnSheet(zg::SheetOf(zg::PaperSize::LETTER)); }

// The content streams of those reports.
const std::vector<std::string>& PageContents() {
  static const std::vector<std::string> contents = [] {
    zg::PdfTypesetter typesetter(LetterGrid());
    const std::span<const std::string_view> pages = typesetter.Typeset(PrintedReports());
    return std::vector<std::string>(pages.begin(), pages.end());
  }();
  return contents;
}

// The work on a PDF's pages besides compression: the printed bytes laid out on
// the paper form and set as page content, the 25 reports at a time.
void BM_Typeset(benchmark::State& state) {
  zg::PdfTypesetter typesetter(LetterGrid());
  const std::string& bytes = PrintedReports();
  std::size_t pages = 0;
  for (auto _ : state) pages += typesetter.Typeset(bytes).size();
  state.counters["pages"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Typeset);

// The PDF's own objects around a report's compressed pages: the section with its
// page dictionaries, page-tree nodes, bookmarks, document information, cross
// references and trailer, one report at a time into a file that keeps growing.
void BM_AddPages(benchmark::State& state) {
  constexpr int REPORT_PAGES = 5;
  zg::PdfTypesetter typesetter(LetterGrid());
  const std::span<const std::string_view> compressed =
      typesetter.TypesetCompressed(PrintedReports());
  const std::vector<std::string_view> pages(compressed.begin(), compressed.begin() + REPORT_PAGES);
  zg::PdfDocument document(zg::PaperSize::LETTER, "D:20260101120000Z");
  std::string section;
  long fileLength = 0;
  for (auto _ : state) {
    section.clear();
    document.AddPages(pages, {"JANE DOE", " 1 January  1900"}, fileLength, section);
    fileLength += static_cast<long>(section.size());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddPages);

template <typename Compress>
void CompressPages(benchmark::State& state, Compress compress) {
  const std::vector<std::string>& pages = PageContents();
  std::size_t page = 0;
  std::size_t compressed = 0;
  for (auto _ : state) {
    compressed += compress(pages[page]);
    page = (page + 1) % pages.size();
  }
  state.counters["bytes_per_page"] =
      benchmark::Counter(static_cast<double>(compressed), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}

void BM_Libdeflate(benchmark::State& state) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(static_cast<int>(state.range(0)));
  std::string out;
  CompressPages(state, [&](const std::string& page) {
    out.resize(libdeflate_zlib_compress_bound(compressor, page.size()));
    return libdeflate_zlib_compress(compressor, page.data(), page.size(), out.data(), out.size());
  });
  libdeflate_free_compressor(compressor);
}

// zlib with one stream reset for each page; the arguments are the level and the memory level.
void BM_Zlib(benchmark::State& state) {
  z_stream stream{};
  deflateInit2(&stream, static_cast<int>(state.range(0)), Z_DEFLATED, MAX_WBITS,
               static_cast<int>(state.range(1)), Z_DEFAULT_STRATEGY);
  std::string out;
  CompressPages(state, [&](const std::string& page) {
    deflateReset(&stream);
    out.resize(deflateBound(&stream, page.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(page.data()));
    stream.avail_in = static_cast<uInt>(page.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    return static_cast<std::size_t>(stream.total_out);
  });
  deflateEnd(&stream);
}

}  // namespace

BENCHMARK(BM_Libdeflate)->Arg(1)->Arg(6)->Arg(12);
BENCHMARK(BM_Zlib)->Args({1, 4})->Args({1, 8})->Args({6, 8});
