/*
 * Picks the text by body, then sign; an index outside either array throws std::out_of_range.
 */
#include "reading/text_lookup.h"

#include "reading/interpretation_texts.h"

namespace zg {

std::string_view BodySignText(int body, int sign) {
  return BODY_SIGN_TEXTS.at(static_cast<std::size_t>(body)).at(static_cast<std::size_t>(sign));
}

}  // namespace zg
