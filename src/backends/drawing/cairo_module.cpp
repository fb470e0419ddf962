// zenithgram-drawing.so: the chart wheel painted with cairo, loaded only by a
// run that draws one, so that no other run maps cairo.
#include <stdexcept>
#include <string>

#include "backends/drawing/cairo_painter.h"
#include "backends/drawing/drawing_module_interface.h"
#include "devices/device_failure.h"
#include "modules/module_failure.h"

namespace {

// Cairo's failures are the drawing's, told as cairo words them.
template <typename Call>
void GuardedDrawingCall(ZgModuleError* error, Call call) noexcept {
  zg::GuardedLibraryCall<zg::DeviceFailure>(error, zg::EXIT_DEVICE_FAILURE, call);
}

void Render(const ZgDrawing* drawing, int format, ZgByteSink sink, void* context,
            ZgModuleError* error) {
  GuardedDrawingCall(error, [&] {
    const std::string bytes = zg::RenderedDrawing(*drawing, format);
    sink(context, bytes.data(), bytes.size());
  });
}

void PdfPageContent(const ZgDrawing* drawing, double pageWidth, double pageHeight, double margin,
                    ZgByteSink sink, void* context, ZgModuleError* error) {
  GuardedDrawingCall(error, [&] {
    const std::string content = zg::PdfPageContent(*drawing, pageWidth, pageHeight, margin);
    sink(context, content.data(), content.size());
  });
}

}  // namespace

extern "C" const ZgDrawingModule* zenithgram_drawing_module(void) {
  static const ZgDrawingModule table = {ZG_DRAWING_MODULE_VERSION, Render, PdfPageContent};
  return &table;
}
