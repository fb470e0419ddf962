#pragma once
// Names given without the dialogue may carry letters the name field cannot
// take (é, ß, ø); they are written with their base letters first, the way a
// name is spelt where such letters are missing (JOSE, STRASSE, OERSTED).
#include <string>
#include <string_view>
#include <vector>

namespace zg {

// One letter that was replaced, as it was given and as it is written now.
struct LetterChange {
  std::u32string given;  // the letter, with any combining marks that followed it
  std::string written;   // its base letters in ASCII, upper case
};

struct TransliteratedName {
  std::u32string text;                // the name with every known letter replaced
  std::vector<LetterChange> changes;  // each different change once, in order
};

// Latin letters with diacritics (Latin-1, Latin Extended-A, the Romanian comma
// letters, capital sharp s) become their base letters in upper case; combining
// marks after a letter are dropped; every other character is left as it is.
TransliteratedName TransliterateName(std::u32string_view name);

}  // namespace zg
