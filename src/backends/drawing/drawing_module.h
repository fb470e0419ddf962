#pragma once
// The program's side of the drawing module: the module loaded the first time a
// drawing is asked for (a run that draws nothing never maps cairo), and its
// files and page contents as bytes.
#include <string>

#include "backends/drawing/drawing_module_interface.h"

namespace zg {

class DrawingModule {
 public:
  // The module beside the program; throws DeviceFailure naming it when it
  // cannot be loaded.
  static const DrawingModule& Loaded();

  // ZG_DRAWING_SVG, _PNG or _PDF; throws DeviceFailure when cairo fails.
  std::string Render(const ZgDrawing& drawing, int format) const;
  // A PDF page's content; throws DeviceFailure when cairo fails.
  std::string PdfPageContent(const ZgDrawing& drawing, double pageWidth, double pageHeight,
                             double margin) const;

 private:
  explicit DrawingModule(const ZgDrawingModule& table) : table_(table) {}
  const ZgDrawingModule& table_;
};

}  // namespace zg
