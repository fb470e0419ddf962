#pragma once
// Town names compared as people type them: without case, accents or the
// difference between a hyphen and a blank ("zurich" is Zürich, "neu ulm" Neu-Ulm).
#include <string>
#include <string_view>

namespace zg {

// The UTF-8 name in lower case, the Latin letters with diacritics as their base
// letters, hyphens as blanks, blanks around it left out.
std::string FoldedName(std::string_view name);

// The UTF-8 name in ASCII, as printed pages take it: the Latin letters with
// diacritics as their base letters, in their case ("Baden-Wurttemberg"), any
// other character beyond ASCII as '?'.
std::string BaseLetters(std::string_view name);

}  // namespace zg
