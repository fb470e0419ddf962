/*
 * Reads back the small part of PDF syntax that the writer uses, and gives nullopt for text that
 * does not fit it. PdfDictionaryEntries cuts a dictionary into names and raw value texts; ValueEnd
 * finds where each value stops, choosing a helper by the value's first characters. Callers then
 * pass a raw value to the function for its kind: number, reference, array of references or text
 * string. The helpers keep no state and hand on offsets just past what they have read.
 */
#include "backends/printing/pdf/pdf_read_back.h"

#include <charconv>

#include "backends/printing/pdf/pdf_file_markers.h"
#include "backends/printing/pdf/pdf_syntax.h"
#include "devices/cp437.h"

namespace zg {
namespace {

constexpr std::string_view DICTIONARY_OPEN = "<<";
constexpr std::string_view DICTIONARY_CLOSE = ">>";
constexpr std::string_view REFERENCE_END = " 0 R";
constexpr std::size_t HEX_UNIT_DIGITS = 4;
constexpr int HEX_BASE = 16;
constexpr char32_t FIRST_PRINTABLE = 32;
constexpr char32_t DELETE = 127;

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r'; }
bool EndsName(char c) {
  return IsBlank(c) || c == '/' || c == '[' || c == '(' || c == '<' || c == '>' || c == ']';
}

// Just past the ")" that ends the literal string at at; escaped ones do not.
std::optional<std::size_t> PastString(std::string_view text, std::size_t at) {
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // Steps over the escaped character as well, so "(a\)b)" ends at its last bracket and a
      // doubled backslash does not hide the bracket after it.
      ++i;
    } else if (text[i] == ')') {
      return i + 1;
    }
  }
  return std::nullopt;
}

// Just past the ">" that ends the hexadecimal string at at.
std::optional<std::size_t> PastHexString(std::string_view text, std::size_t at) {
  const std::size_t close = text.find('>', at);
  return close == std::string_view::npos ? std::nullopt : std::optional(close + 1);
}

// Just past the bracket that closes the array or dictionary at at, strings
// within it skipped whole.
std::optional<std::size_t> PastBrackets(std::string_view text, std::size_t at) {
  // Arrays and dictionaries share one depth: "<< /Kids [3 0 R] >>" goes 1, 2, 1, 0. The text at
  // the start must be an opening bracket, or depth would still be 0 after the first step and end
  // the scan there.
  int depth = 0;
  for (std::size_t i = at; i < text.size();) {
    const std::string_view rest = text.substr(i);
    std::optional<std::size_t> next = i + 1;
    // Tested before the single "<", or a nested dictionary would be taken for a hexadecimal
    // string.
    if (rest.starts_with(DICTIONARY_OPEN) || rest.starts_with(DICTIONARY_CLOSE)) {
      depth += rest.starts_with(DICTIONARY_OPEN) ? 1 : -1;
      next = i + 2;
    } else if (rest[0] == '[' || rest[0] == ']') {
      depth += rest[0] == '[' ? 1 : -1;
    } else if (rest[0] == '(') {
      next = PastString(text, i);
    } else if (rest[0] == '<') {
      next = PastHexString(text, i);
    }
    // Covers both ends: a string that never closes passes on its nullopt, and depth 0 means the
    // outermost bracket has just closed.
    if (!next || depth == 0) return next;
    i = *next;
  }
  return std::nullopt;
}

// The end of the value that starts at: a bracketed one, a string, a reference,
// or a single number or name.
std::optional<std::size_t> ValueEnd(std::string_view text, std::size_t at) {
  // The offset must lie inside the text, since the first character is read unchecked;
  // PdfDictionaryEntries makes sure of that.
  const std::string_view rest = text.substr(at);
  if (rest[0] == '[' || rest.starts_with(DICTIONARY_OPEN)) return PastBrackets(text, at);
  if (rest[0] == '(') return PastString(text, at);
  if (rest[0] == '<') return PastHexString(text, at);
  // Starts one further on because a name's own "/" counts as an end character.
  std::size_t end = at + 1;
  while (end < text.size() && !EndsName(text[end])) ++end;
  // For "12 0 R" the loop stops after "12", and the rest of the reference is added here. A name is
  // left out, as it cannot be an object number.
  if (rest[0] != '/' && text.substr(end).starts_with(REFERENCE_END)) end += REFERENCE_END.size();
  return end;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

std::optional<char32_t> HexUnit(std::string_view digits) {
  unsigned unit = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, HEX_BASE);
  // from_chars stops quietly at the first character that is not a digit, so the end is compared
  // too: "00G1" is refused, not read as 0.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return unit;
}

// A printed character back to its byte: controls are themselves.
std::optional<unsigned char> Cp437OfPrinted(char32_t unit) {
  if (unit < FIRST_PRINTABLE || unit == DELETE) return static_cast<unsigned char>(unit);
  return Cp437FromUnicode(unit);
}

std::optional<std::string> DecodedText(std::string_view text) {
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    std::string bytes;
    // Stops before the closing bracket. An escape only loses its backslash; octal and named
    // escapes are not decoded. A backslash just before the last bracket takes that bracket, so the
    // index stays inside the text.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      if (text[i] == '\\') ++i;
      bytes += text[i];
    }
    return bytes;
  }
  const std::string_view hexMark = text.substr(0, PDF_UTF16_TEXT_START.size());
  // Text shorter than the mark fails the first comparison, before back() is called.
  if (hexMark != PDF_UTF16_TEXT_START || text.back() != '>') {
    return std::nullopt;
  }
  const std::string_view units = text.substr(hexMark.size(), text.size() - hexMark.size() - 1);
  // Each group of four digits becomes one byte, so 0041 is the unit 65; a leftover group makes the
  // whole string unreadable.
  if (units.size() % HEX_UNIT_DIGITS != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < units.size(); i += HEX_UNIT_DIGITS) {
    const std::optional<char32_t> unit = HexUnit(units.substr(i, HEX_UNIT_DIGITS));
    const std::optional<unsigned char> byte = unit ? Cp437OfPrinted(*unit) : std::nullopt;
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

}  // namespace

std::optional<std::map<std::string, std::string, std::less<>>> PdfDictionaryEntries(
    std::string_view text) {
  if (!text.starts_with(DICTIONARY_OPEN) || !text.ends_with(DICTIONARY_CLOSE)) return std::nullopt;
  // The two marks share no character and so cannot overlap: the shortest text that gets here is
  // "<<>>", which leaves an empty inside and gives an empty map.
  const std::string_view inside = text.substr(
      DICTIONARY_OPEN.size(), text.size() - DICTIONARY_OPEN.size() - DICTIONARY_CLOSE.size());
  std::map<std::string, std::string, std::less<>> entries;
  for (std::size_t at = SkipBlanks(inside, 0); at < inside.size(); at = SkipBlanks(inside, at)) {
    if (inside[at] != '/') return std::nullopt;
    std::size_t nameEnd = at + 1;
    while (nameEnd < inside.size() && !EndsName(inside[nameEnd])) ++nameEnd;
    const std::size_t valueStart = SkipBlanks(inside, nameEnd);
    // A name without a value is refused here, which also keeps ValueEnd from reading past the end.
    if (valueStart >= inside.size()) return std::nullopt;
    const std::optional<std::size_t> valueEnd = ValueEnd(inside, valueStart);
    if (!valueEnd || *valueEnd > inside.size()) return std::nullopt;
    // A repeated name keeps its last value. A nested dictionary stays raw text that can be given
    // to this function again.
    entries[std::string(inside.substr(at + 1, nameEnd - at - 1))] =
        std::string(inside.substr(valueStart, *valueEnd - valueStart));
    at = *valueEnd;
  }
  return entries;
}

std::optional<long> PdfWholeNumber(std::string_view text) {
  long number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be digits: empty text and a number too large for long set the error, and
  // "12x" fails the end comparison.
  if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
  return number;
}

std::optional<int> PdfReferencedObject(std::string_view text) {
  if (!text.ends_with(REFERENCE_END)) return std::nullopt;
  const std::optional<long> object =
      PdfWholeNumber(text.substr(0, text.size() - REFERENCE_END.size()));
  // Object 0 heads the free list in a PDF and is never a real object; the upper limit keeps the
  // cast to int exact.
  if (!object || *object == 0 || *object > INT32_MAX) return std::nullopt;
  return static_cast<int>(*object);
}

std::optional<std::vector<int>> PdfReferencedObjects(std::string_view text) {
  if (!text.starts_with('[') || !text.ends_with(']')) return std::nullopt;
  std::vector<int> objects;
  const std::string_view inside = text.substr(1, text.size() - 2);
  // With "12 0 R 14 0 R" inside, the first reference ends at 6, the blank is skipped and the
  // second starts at 7. "[]" gives an empty list, not nullopt, while a blank right after the
  // opening bracket is refused by PdfWholeNumber.
  for (std::size_t at = 0; at < inside.size(); at = SkipBlanks(inside, at)) {
    const std::size_t end = inside.find(REFERENCE_END, at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<int> object =
        PdfReferencedObject(inside.substr(at, end + REFERENCE_END.size() - at));
    if (!object) return std::nullopt;
    objects.push_back(*object);
    at = end + REFERENCE_END.size();
  }
  return objects;
}

// Decoded, then checked by writing it again: a string this writer did not make
// reads as nothing.
std::optional<std::string> PdfTextStringText(std::string_view text) {
  std::optional<std::string> decoded = DecodedText(text);
  // DecodedText accepts more spellings than the writer makes, so only an exact match with the
  // rewritten string counts.
  if (!decoded || PdfTextString(*decoded) != text) return std::nullopt;
  return decoded;
}

}  // namespace zg
