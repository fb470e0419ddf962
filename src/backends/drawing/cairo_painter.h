#pragma once
// The module's side of drawing: the shapes of a drawing painted with cairo, as
// a whole SVG, PNG or PDF file, or as the content of a PDF page.  Only this
// folder includes cairo's header.
#include <string>

#include "backends/drawing/drawing_module_interface.h"

namespace zg {

// The file's bytes; throws std::runtime_error with cairo's reason when it fails.
std::string RenderedDrawing(const ZgDrawing& drawing, int format);

// The page's content operators; throws std::runtime_error when cairo fails.
std::string PdfPageContent(const ZgDrawing& drawing, double pageWidth, double pageHeight,
                           double margin);

}  // namespace zg
