/*
 * Builds the two-character keys.
 */
#include "devices/keyboard.h"

namespace zg {

Key ExtendedKey(unsigned char scanCode) {
  // A plain "\0" literal would give an empty key.
  Key key(1, '\0');
  key += static_cast<char>(scanCode);
  return key;
}

}  // namespace zg
