#include "backends/drawing/cairo_painter.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string_view>

namespace zg {
namespace {

// The font every glyph of the wheel is in: DejaVu Sans, which Debian installs
// with fontconfig, holds the signs', the planets' and the degree symbols.
constexpr const char* FONT = "DejaVu Sans";
constexpr double HALF = 0.5;

struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

void Check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cairo cannot ") + what + ": " +
                             cairo_status_to_string(status));
  }
}

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The same glyph shapes on every surface: outlines as the font draws them, not
// fitted to a pixel grid, which only the image surface would do.
void SetFont(cairo_t* context) {
  cairo_select_font_face(context, FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

void SetColour(cairo_t* context, const ZgRgb& colour) {
  cairo_set_source_rgb(context, colour.red, colour.green, colour.blue);
}

// Moves to where the text starts so that it stands as its anchor asks.
void MoveToText(cairo_t* context, const ZgText& text) {
  cairo_set_font_size(context, text.size);
  if (text.anchor == ZG_TEXT_LEFT) {
    cairo_move_to(context, text.x, text.y);
    return;
  }
  cairo_text_extents_t ink{};
  cairo_text_extents(context, text.utf8, &ink);
  cairo_move_to(context, text.x - ink.x_bearing - ink.width * HALF,
                text.y - ink.y_bearing - ink.height * HALF);
}

void CirclePath(cairo_t* context, const ZgCircle& circle) {
  cairo_new_sub_path(context);
  cairo_arc(context, circle.x, circle.y, circle.radius, 0, 2 * std::numbers::pi);
}

void Paint(cairo_t* context, const ZgDrawing& drawing) {
  SetFont(context);
  SetColour(context, drawing.background);
  cairo_paint(context);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  for (const ZgCircle& circle : std::span(drawing.circles, drawing.circleCount)) {
    cairo_new_path(context);
    CirclePath(context, circle);
    SetColour(context, circle.stroke);
    cairo_set_line_width(context, circle.width);
    cairo_stroke(context);
  }
  for (const ZgLine& line : std::span(drawing.lines, drawing.lineCount)) {
    cairo_move_to(context, line.x1, line.y1);
    cairo_line_to(context, line.x2, line.y2);
    SetColour(context, line.colour);
    cairo_set_line_width(context, line.width);
    cairo_stroke(context);
  }
  for (const ZgText& text : std::span(drawing.texts, drawing.textCount)) {
    SetColour(context, text.colour);
    MoveToText(context, text);
    cairo_show_text(context, text.utf8);
  }
  Check(cairo_status(context), "draw");
}

// A vector surface writes its file as it is finished; an image surface is
// written afterwards, so it stays open.
void PaintOn(cairo_surface_t* surface, const ZgDrawing& drawing, bool finish = true) {
  Check(cairo_surface_status(surface), "make a surface");
  const Context context(cairo_create(surface));
  Paint(context.get(), drawing);
  if (finish) cairo_surface_finish(surface);
  Check(cairo_surface_status(surface), "write the drawing");
}

// A number of a PDF content stream: fixed, three decimals, whatever the locale.
std::string Number(double value) {
  constexpr int DECIMALS = 3;
  std::array<char, 32> text{};
  char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                  std::chars_format::fixed, DECIMALS)
                        .ptr;
  return std::string(text.data(), end);
}

std::string Colour(const ZgRgb& colour, const char* operatorName) {
  return Number(colour.red) + " " + Number(colour.green) + " " + Number(colour.blue) + " " +
         operatorName + "\n";
}

// The context's path as PDF path operators.
std::string PathOperators(cairo_t* context) {
  cairo_path_t* path = cairo_copy_path(context);
  Check(path->status, "copy a path");
  std::string operators;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* data = &path->data[i];
    auto point = [&](int k) {
      return Number(data[k].point.x) + " " + Number(data[k].point.y) + " ";
    };
    switch (data->header.type) {
      case CAIRO_PATH_MOVE_TO:
        operators += point(1) + "m\n";
        break;
      case CAIRO_PATH_LINE_TO:
        operators += point(1) + "l\n";
        break;
      case CAIRO_PATH_CURVE_TO:
        operators += point(1) + point(2) + point(3) + "c\n";
        break;
      case CAIRO_PATH_CLOSE_PATH:
        operators += "h\n";
        break;
    }
  }
  cairo_path_destroy(path);
  cairo_new_path(context);
  return operators;
}

// Cairo numbers an SVG's page group after a count of all the surfaces the
// process has made, so that a file's bytes would depend on the drawings before
// it and, in a batch on several threads, on which thread drew first: the group
// takes the number a run's first drawing gets, and nothing refers to it.
void NumberedAsFirst(std::string& svg) {
  constexpr std::string_view GROUP = "<g id=\"surface";
  const std::size_t start = svg.find(GROUP);
  if (start == std::string::npos) return;
  const std::size_t digits = start + GROUP.size();
  const std::size_t end = svg.find('"', digits);
  if (end == std::string::npos) return;
  svg.replace(digits, end - digits, "1");
}

}  // namespace

std::string RenderedDrawing(const ZgDrawing& drawing, int format) {
  std::string bytes;
  if (format == ZG_DRAWING_PNG) {
    const Surface surface(cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(drawing.width), static_cast<int>(drawing.height)));
    PaintOn(surface.get(), drawing, false);
    Check(cairo_surface_write_to_png_stream(surface.get(), Collect, &bytes), "write a PNG");
    return bytes;
  }
  if (format == ZG_DRAWING_SVG) {
    const Surface surface(
        cairo_svg_surface_create_for_stream(Collect, &bytes, drawing.width, drawing.height));
    // Pixels, so that a browser shows the drawing at the PNG's size.
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    PaintOn(surface.get(), drawing);
    NumberedAsFirst(bytes);
    return bytes;
  }
  if (format == ZG_DRAWING_PDF) {
    const Surface surface(
        cairo_pdf_surface_create_for_stream(Collect, &bytes, drawing.width, drawing.height));
    PaintOn(surface.get(), drawing);
    return bytes;
  }
  throw std::runtime_error("no such drawing format: " + std::to_string(format));
}

std::string PdfPageContent(const ZgDrawing& drawing, double pageWidth, double pageHeight,
                           double margin) {
  // Paths are built on a context of its own, in the drawing's coordinates; one
  // matrix at the start turns them onto the page, y upwards.  The surface has
  // no bounds: cairo leaves out the glyphs of a text that falls outside them.
  const Surface scratch(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Context context(cairo_create(scratch.get()));
  SetFont(context.get());
  const double scale = std::min((pageWidth - 2 * margin) / drawing.width,
                                (pageHeight - 2 * margin) / drawing.height);
  const double left = (pageWidth - scale * drawing.width) * HALF;
  const double top = pageHeight - (pageHeight - scale * drawing.height) * HALF;
  std::string content = "q\n" + Number(scale) + " 0 0 " + Number(-scale) + " " + Number(left) +
                        " " + Number(top) + " cm\n1 J 1 j\n";
  for (const ZgCircle& circle : std::span(drawing.circles, drawing.circleCount)) {
    CirclePath(context.get(), circle);
    content += Number(circle.width) + " w\n" + Colour(circle.stroke, "RG") +
               PathOperators(context.get()) + "S\n";
  }
  for (const ZgLine& line : std::span(drawing.lines, drawing.lineCount)) {
    content += Number(line.width) + " w\n" + Colour(line.colour, "RG") + Number(line.x1) + " " +
               Number(line.y1) + " m\n" + Number(line.x2) + " " + Number(line.y2) + " l\nS\n";
  }
  for (const ZgText& text : std::span(drawing.texts, drawing.textCount)) {
    MoveToText(context.get(), text);
    cairo_text_path(context.get(), text.utf8);
    content += Colour(text.colour, "rg") + PathOperators(context.get()) + "f\n";
  }
  Check(cairo_status(context.get()), "draw");
  return content + "Q\n";
}

}  // namespace zg
