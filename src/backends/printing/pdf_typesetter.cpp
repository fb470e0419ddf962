#include "backends/printing/pdf_typesetter.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "devices/cp437.h"

namespace zg {
namespace {

constexpr const char* FONT_FAMILY = "DejaVu Sans Mono";
constexpr const char* CREATOR = "Zenithgram";

struct SurfaceCloser {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextCloser {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct FontFaceCloser {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
struct PatternCloser {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceCloser>;
using ContextPtr = std::unique_ptr<cairo_t, ContextCloser>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, FontFaceCloser>;
using PatternPtr = std::unique_ptr<FcPattern, PatternCloser>;

// Where the PDF bytes go; the first failing write keeps its errno for the message.
struct FileSink {
  int fd;
  int writeError = 0;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<FileSink*>(closure);
  while (length > 0) {
    ssize_t written = write(sink->fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      sink->writeError = written < 0 ? errno : EIO;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

// Fontconfig and cairo keep their font caches for the life of the program; they
// are handed back at exit, cairo's first since they hold fontconfig's patterns, so
// that a leak checker sees nothing left behind.
class FontLibraries {
 public:
  FontLibraries() : started_(FcInit() != FcFalse) {}
  ~FontLibraries() {
    cairo_debug_reset_static_data();
    if (started_) FcFini();
  }
  FontLibraries(const FontLibraries&) = delete;
  FontLibraries& operator=(const FontLibraries&) = delete;
  bool Started() const { return started_; }

 private:
  bool started_;
};

// The installed font fontconfig picks for the family.
FontFacePtr OpenFont() {
  static FontLibraries libraries;
  if (!libraries.Started()) throw std::runtime_error("fontconfig cannot start");
  PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(FONT_FAMILY)));
  if (!wanted) throw std::runtime_error("fontconfig cannot build a font pattern");
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr found(FcFontMatch(nullptr, wanted.get(), &result));
  if (!found) throw std::runtime_error(std::string("no font found for ") + FONT_FAMILY);
  FontFacePtr face(cairo_ft_font_face_create_for_pattern(found.get()));
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot load the font ") + FONT_FAMILY);
  }
  return face;
}

// Sizes the font so that one character is exactly one column of the grid wide.
void SetFontToColumnPitch(cairo_t* context, cairo_font_face_t* face) {
  cairo_set_font_face(context, face);
  cairo_set_font_size(context, 1.0);
  cairo_text_extents_t unit;
  cairo_text_extents(context, "M", &unit);
  if (unit.x_advance <= 0) throw std::runtime_error("the font has no character width");
  cairo_set_font_size(context, PDF_COLUMN_PITCH / unit.x_advance);
}

std::string LineToUtf8(const std::u32string& line) {
  std::string text;
  for (char32_t ch : line) text += Utf8(ch);
  return text;
}

// Draws one line with every character at its own column, whatever the font's
// advance for it, and keeps the text so that the PDF can be searched and copied.
void DrawLine(cairo_t* context, const std::u32string& line, double baseline) {
  if (line.empty()) return;
  std::string text = LineToUtf8(line);
  cairo_glyph_t* glyphs = nullptr;
  int glyphCount = 0;
  cairo_text_cluster_t* clusters = nullptr;
  int clusterCount = 0;
  cairo_text_cluster_flags_t flags{};
  cairo_scaled_font_t* font = cairo_get_scaled_font(context);
  cairo_status_t status = cairo_scaled_font_text_to_glyphs(
      font, PDF_LEFT_MARGIN, baseline, text.data(), static_cast<int>(text.size()), &glyphs,
      &glyphCount, &clusters, &clusterCount, &flags);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  // Without shaping, each character maps to one glyph, in order.
  for (int i = 0; i < glyphCount && i < static_cast<int>(line.size()); ++i) {
    glyphs[i].x = PDF_LEFT_MARGIN + i * PDF_COLUMN_PITCH;
  }
  cairo_show_text_glyphs(context, text.data(), static_cast<int>(text.size()), glyphs, glyphCount,
                         clusters, clusterCount, flags);
  cairo_glyph_free(glyphs);
  cairo_text_cluster_free(clusters);
}

void DrawPage(cairo_t* context, const PrintedPage& page, double ascent) {
  for (size_t row = 0; row < page.lines.size(); ++row) {
    DrawLine(context, page.lines[row],
             PDF_TOP_MARGIN + static_cast<double>(row) * PDF_LINE_PITCH + ascent);
  }
  cairo_show_page(context);
}

// The font's ascent centred in the line pitch, so lines sit evenly in their slots.
double BaselineOffset(cairo_t* context) {
  cairo_font_extents_t extents;
  cairo_font_extents(context, &extents);
  return (PDF_LINE_PITCH + extents.ascent - extents.descent) / 2.0;
}

std::string FailureReason(const FileSink& sink, cairo_status_t status) {
  if (sink.writeError != 0) return std::strerror(sink.writeError);
  return cairo_status_to_string(status);
}

}  // namespace

void TypesetPdf(const std::vector<PrintedPage>& pages, const std::string& title, int fd) {
  FileSink sink{fd};
  SurfacePtr surface(
      cairo_pdf_surface_create_for_stream(WriteToSink, &sink, PDF_PAGE_WIDTH, PDF_PAGE_HEIGHT));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, CREATOR);
  ContextPtr context(cairo_create(surface.get()));
  FontFacePtr face = OpenFont();
  SetFontToColumnPitch(context.get(), face.get());
  cairo_set_source_rgb(context.get(), 0.0, 0.0, 0.0);
  double ascent = BaselineOffset(context.get());
  for (const PrintedPage& page : pages) DrawPage(context.get(), page, ascent);
  if (pages.empty()) cairo_show_page(context.get());
  context.reset();
  cairo_surface_finish(surface.get());
  cairo_status_t status = cairo_surface_status(surface.get());
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(FailureReason(sink, status));
}

}  // namespace zg
