#include "backends/drawing/drawing_module.h"

#include "devices/device_failure.h"
#include "modules/module_loader.h"

namespace zg {
namespace {

constexpr ModuleKind DRAWING_MODULE = {"drawing module", ZG_DRAWING_MODULE_ENTRY,
                                       ZG_DRAWING_MODULE_VERSION};

void Append(void* context, const char* bytes, size_t length) {
  static_cast<std::string*>(context)->append(bytes, length);
}

}  // namespace

const DrawingModule& DrawingModule::Loaded() {
  static const DrawingModule module(LoadModuleTable<ZgDrawingModule, DeviceFailure>(
      ModuleFolder<DeviceFailure>() + "/" + ZENITHGRAM_DRAWING_MODULE, DRAWING_MODULE));
  return module;
}

std::string DrawingModule::Render(const ZgDrawing& drawing, int format) const {
  std::string bytes;
  ZgModuleError error;
  table_.render(&drawing, format, Append, &bytes, &error);
  ThrowIfFailed<DeviceFailure>(error);
  return bytes;
}

std::string DrawingModule::PdfPageContent(const ZgDrawing& drawing, double pageWidth,
                                          double pageHeight, double margin) const {
  std::string content;
  ZgModuleError error;
  table_.pdf_page_content(&drawing, pageWidth, pageHeight, margin, Append, &content, &error);
  ThrowIfFailed<DeviceFailure>(error);
  return content;
}

}  // namespace zg
