#pragma once
// How a module fills in the error of its C table: the status and the message,
// cut to the room there is and always ended.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "backends/printing/module/module_interface.h"

namespace zg {

inline void SetModuleError(ZgModuleError* error, int status, std::string_view message) {
  error->status = status;
  const size_t length = std::min(message.size(), sizeof error->message - 1);
  std::memcpy(error->message, message.data(), length);
  error->message[length] = '\0';
}

}  // namespace zg
