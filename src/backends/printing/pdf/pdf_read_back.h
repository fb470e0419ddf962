#pragma once
// The writer's own syntax read back, for a run that goes on with a PDF an earlier
// run wrote: a dictionary's entries as they stand, and the values it uses.  Only
// what the writer writes is understood; anything else reads as nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zg {

// "<< /Type /Pages /Count 3 >>" as {"Type": "/Pages", "Count": "3"}: each value's
// text as written (a reference "12 0 R", an array, a string with its brackets);
// nothing when the text is not one dictionary.
std::optional<std::map<std::string, std::string, std::less<>>> PdfDictionaryEntries(
    std::string_view text);

// A whole number that is not negative, such as an object number or an offset.
std::optional<long> PdfWholeNumber(std::string_view text);
// The object of "12 0 R".
std::optional<int> PdfReferencedObject(std::string_view text);
// The objects of "[12 0 R 14 0 R]".
std::optional<std::vector<int>> PdfReferencedObjects(std::string_view text);
// The code page 437 text of a string PdfTextString made.
std::optional<std::string> PdfTextStringText(std::string_view text);

}  // namespace zg
