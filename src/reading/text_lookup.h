#pragma once
// The interpretation text of a body in a sign.
#include <string_view>

namespace zg {

// The text of the body (0..10) in the sign (0..12); empty when either is 0.
std::string_view BodySignText(int body, int sign);

}  // namespace zg
