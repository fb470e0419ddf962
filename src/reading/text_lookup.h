#pragma once
// The interpretation text of a body in a sign, and of an ascendant sign.
#include <string_view>

namespace zg {

// The text of the body (0..10) in the sign (0..12); empty when either is 0.
std::string_view BodySignText(int body, int sign);

// The ascendant text of the sign (0..12); empty for 0.
std::string_view AscendantText(int sign);

}  // namespace zg
