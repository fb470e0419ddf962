#include "backends/printing/printer_module_adapter.h"

#include <string_view>

#include "backends/posix/signal_events.h"
#include "devices/device_failure.h"
#include "modules/module_failure.h"

namespace zg {
namespace {

PrinterDestination* DestinationOf(ZgPrinterHandle* handle) {
  return reinterpret_cast<PrinterDestination*>(handle);
}

const PrinterDestination* DestinationOf(const ZgPrinterHandle* handle) {
  return reinterpret_cast<const PrinterDestination*>(handle);
}

// Runs one call of the table; the signal check after it is what makes a signal
// that interrupted the module's work end the program as soon as the call returns.
template <typename Call>
void GuardedUntilSignal(ZgModuleError* error, Call call) noexcept {
  Guarded<DeviceFailure>(error, [&] {
    call();
    ThrowIfSignalled();
  });
}

void Write(ZgPrinterHandle* handle, const char* bytes, size_t length, ZgModuleError* error) {
  GuardedUntilSignal(error, [&] { DestinationOf(handle)->Write(std::string_view(bytes, length)); });
}

void ReportStarts(ZgPrinterHandle* handle, const char* name, size_t nameLength,
                  const char* birthDate, size_t birthDateLength, ZgModuleError* error) {
  GuardedUntilSignal(error, [&] {
    DestinationOf(handle)->ReportStarts(
        {std::string_view(name, nameLength), std::string_view(birthDate, birthDateLength)});
  });
}

// A report that completed is not failed afterwards by a signal: the destination
// holds it.
void ReportComplete(ZgPrinterHandle* handle, ZgModuleError* error) {
  Guarded<DeviceFailure>(error, [&] { DestinationOf(handle)->ReportComplete(); });
}

// Describe() has no failure to report: a text that cannot be made is left out.
void Describe(const ZgPrinterHandle* handle, ZgTextSink sink, void* context) {
  try {
    const std::string text = DestinationOf(handle)->Describe();
    sink(context, text.data(), text.size());
  } catch (...) {
  }
}

// The destructors report their own failures on standard error and do not throw.
void Close(ZgPrinterHandle* handle) { delete DestinationOf(handle); }

}  // namespace

ZgPrinterHandle* OpenModuleHandle(DestinationOpener opener, const char* argument,
                                  ZgModuleError* error) {
  std::unique_ptr<PrinterDestination> destination;
  GuardedUntilSignal(error, [&] { destination = opener(argument); });
  return error->status == 0 ? reinterpret_cast<ZgPrinterHandle*>(destination.release()) : nullptr;
}

ZgPrinterModule PrinterModuleTable(ZgPrinterHandle* (*open)(const char*, ZgModuleError*)) {
  return ZgPrinterModule{
      ZG_PRINTER_MODULE_VERSION, open, Write, ReportStarts, ReportComplete, Describe, Close};
}

}  // namespace zg
