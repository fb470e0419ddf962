// Compression alone: the page contents of a PDF, given as a file of pieces (each a
// 4-byte little-endian length and the page's bytes), compressed one by one as the
// PDF writer compresses a page.  Prints the best of five rounds, in seconds, to
// set beside the time the program takes to make the same PDF.
//   flate_pages PAGES_FILE
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/printing/pdf/pdf_syntax.h"

namespace {

constexpr int ROUNDS = 5;
constexpr unsigned BYTE_BITS = 8;
constexpr std::size_t LENGTH_BYTES = 4;

std::vector<std::string> ReadPages(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> pages;
  for (std::size_t at = 0; at + LENGTH_BYTES <= bytes.size();) {
    std::size_t length = 0;
    for (std::size_t byte = 0; byte < LENGTH_BYTES; ++byte)
      length |= static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + byte]))
                << (BYTE_BITS * byte);
    at += LENGTH_BYTES;
    pages.push_back(bytes.substr(at, length));
    at += length;
  }
  return pages;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: flate_pages PAGES_FILE\n", stderr);
    return 2;
  }
  const std::vector<std::string> pages = ReadPages(argv[1]);
  double best = 0;
  std::size_t compressed = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    compressed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& page : pages) compressed += zg::FlateCompressed(page).size();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (round == 0 || seconds < best) best = seconds;
  }
  std::printf("%.3f s for %zu pages (%zu bytes compressed)\n", best, pages.size(), compressed);
  return 0;
}
