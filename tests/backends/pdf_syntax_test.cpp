#include "backends/printing/pdf/pdf_syntax.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

namespace zg {
namespace {

struct NumberCase {
  double value;
  std::string_view text;
};

// In the last case a double near 1e15 still has steps of 0.125, so the .25 is held exactly.
constexpr NumberCase NUMBER_CASES[] = {
    {0, "0"},
    {612, "612"},
    {-12, "-12"},
    {35.28, "35.28"},
    {0.5, "0.5"},
    {-1.25, "-1.25"},
    {10.2, "10.2"},
    {100.0001, "100"},  // below the third decimal
    {2.0006, "2.001"},  // rounded, not cut
    {0.0004, "0"},      // nothing left of it
    {-0.0004, "0"},     // and no minus sign on nothing
    {1e15 + 0.25, "1000000000000000.25"},
};

TEST(PdfNumber, AtMostThreeDecimalsAndNoTrailingZeros) {
  for (const NumberCase& c : NUMBER_CASES) EXPECT_EQ(PdfNumber(c.value), c.text) << c.value;
}

TEST(PdfNumber, ANumberTooLongForTheSyntaxIsRefused) {
  EXPECT_THROW(PdfNumber(1e40), std::runtime_error);
}

TEST(PdfReference, NamesTheObjectOfGenerationZero) {
  EXPECT_EQ(PdfReference(1), "1 0 R");
  EXPECT_EQ(PdfReference(1234), "1234 0 R");
}

struct StringCase {
  std::string_view text;
  std::string_view literal;
};

// Backslashes are doubled once more for C++: the last text is two characters, \), and becomes \\\)
// between the outer parentheses.
constexpr StringCase LITERAL_CASES[] = {
    {"", "()"},
    {"Zenithgram - ANN", "(Zenithgram - ANN)"},
    {"(a) b", "(\\(a\\) b)"},
    {")(", "(\\)\\()"},
    {"C:\\", "(C:\\\\)"},
    {"\\)", "(\\\\\\))"},
};

TEST(PdfLiteralString, EscapesParenthesesAndBackslashes) {
  for (const StringCase& c : LITERAL_CASES) EXPECT_EQ(PdfLiteralString(c.text), c.literal);
}

// A page's lines are written a block of bytes at a time, the last block read
// again from the line's end: one or two special bytes anywhere in a string of any
// length around a block's or two are escaped, and nothing else is.
TEST(PdfLiteralString, EscapesSpecialBytesAtEveryPlaceOfALongString) {
  constexpr char SPECIALS[] = {'(', ')', '\\'};
  constexpr std::size_t LONGEST = 40;
  for (std::size_t length = 1; length <= LONGEST; ++length) {
    const std::string plain(length, 'x');
    EXPECT_EQ(PdfLiteralString(plain), "(" + plain + ")");
    for (std::size_t first = 0; first < length; ++first) {
      for (std::size_t second = first; second < length; ++second) {
        std::string bytes = plain;
        bytes[first] = SPECIALS[first % 3];
        bytes[second] = SPECIALS[second % 3];
        std::string literal = "(";
        for (std::size_t at = 0; at < length; ++at) {
          if (at == first || at == second) literal += '\\';
          literal += bytes[at];
        }
        ASSERT_EQ(PdfLiteralString(bytes), literal + ")")
            << length << " " << first << " " << second;
      }
    }
  }
}

// One such byte changes the form of all the others: in the fourth case Z becomes 005A, beside 00FC
// for byte 81.
constexpr StringCase TEXT_CASES[] = {
    {"Zenithgram - ANN", "(Zenithgram - ANN)"},
    {" ~", "( ~)"},
    {"(A)", "(\\(A\\))"},
    // Beyond printable ASCII the whole text is UTF-16BE with its byte order mark.
    {"Z\x81rich", "<FEFF005A00FC0072006900630068>"},
    {"\xC4", "<FEFF2500>"},
    {"A\x7F", "<FEFF0041007F>"},
    {"\t", "<FEFF0009>"},
};

TEST(PdfTextString, PrintableAsciiAsItIsAnythingElseAsUnicode) {
  for (const StringCase& c : TEXT_CASES) EXPECT_EQ(PdfTextString(c.text), c.literal) << c.text;
}

// The size must be at least the original length, or uncompress reports a full buffer.
std::string Inflated(const std::string& compressed, std::size_t size) {
  std::string bytes(size, '\0');
  uLongf length = size;
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                       reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
            Z_OK);
  bytes.resize(length);
  return bytes;
}

TEST(FlateCompressed, InflatesBackToTheSameBytes) {
  std::string page;
  for (int line = 0; line < 66; ++line)
    page += "BT /F1 10 Tf 36 " + std::to_string(line) + " Td ET\n";
  // The explicit length keeps the NUL, which would otherwise end the string at once.
  page += std::string("\0\xFF\r\n", 4);
  for (const std::string& bytes : {std::string(), std::string("x"), page}) {
    // The compressor is kept for the run: each stream must still inflate on its own.
    const std::string compressed(FlateCompressed(bytes));
    EXPECT_EQ(Inflated(compressed, bytes.size()), bytes);
  }
  EXPECT_LT(FlateCompressed(page).size(), page.size() / 4);
}

}  // namespace
}  // namespace zg
