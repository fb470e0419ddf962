#pragma once
// A failure across a module's C table, both ways: on the module's side every
// exception stops at the table and becomes its error; on the program's side the
// error is thrown again as the failure it was.  Both are written for the program's
// failure type (DeviceFailure), which carries the exit status.
#include <algorithm>
#include <concepts>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "modules/module_error.h"

namespace zg {

// An exception made of an exit status and a message, which says its status.
template <typename Failure>
concept StatusFailure = std::derived_from<Failure, std::exception> &&
    std::constructible_from<Failure, int, std::string> && requires(const Failure& failure) {
  { failure.ExitStatus() } -> std::convertible_to<int>;
};

// Fills in the error: the status and the message, cut to the room there is and
// always ended.
inline void SetModuleError(ZgModuleError* error, int status, std::string_view message) {
  error->status = status;
  const size_t length = std::min(message.size(), sizeof error->message - 1);
  std::memcpy(error->message, message.data(), length);
  error->message[length] = '\0';
}

// The module's side: runs one call of the table, and what it throws becomes the
// error, so that no exception crosses into the program.
template <StatusFailure Failure, typename Call>
void Guarded(ZgModuleError* error, Call call) noexcept {
  SetModuleError(error, 0, "");
  try {
    call();
  } catch (const Failure& failure) {
    SetModuleError(error, failure.ExitStatus(), failure.what());
  } catch (const std::exception& failure) {
    SetModuleError(error, ZG_MODULE_FAILED, std::string("internal error: ") + failure.what());
  } catch (...) {
    SetModuleError(error, ZG_MODULE_FAILED, "internal error in a module");
  }
}

// The same for a module around a library whose own failures come as
// std::runtime_error: they are the device's failures with the given status, told
// as the library words them; anything else is the module's internal error.
template <StatusFailure Failure, typename Call>
void GuardedLibraryCall(ZgModuleError* error, int status, Call call) noexcept {
  Guarded<Failure>(error, [&] {
    try {
      call();
    } catch (const Failure&) {
      throw;
    } catch (const std::runtime_error& failure) {
      throw Failure(status, failure.what());
    }
  });
}

// The program's side: the error a call filled in, thrown again as the failure it was.
template <StatusFailure Failure>
void ThrowIfFailed(const ZgModuleError& error) {
  if (error.status != 0) throw Failure(error.status, error.message);
}

}  // namespace zg
