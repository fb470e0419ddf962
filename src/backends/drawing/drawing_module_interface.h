#pragma once
/* The plain C interface between the program and the drawing module, which
 * paints a drawing with cairo and is loaded only by a run that draws, so that no
 * other run maps cairo and the libraries it brings.  Only C types cross it. */
#include <stddef.h>

#include "modules/module_error.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Changes whenever the records or the table below change. */
#define ZG_DRAWING_MODULE_VERSION 1
/* The one symbol the module exports: a function returning its table. */
#define ZG_DRAWING_MODULE_ENTRY "zenithgram_drawing_module"

/* Colours 0..1; coordinates in pixels with the y axis pointing down. */
typedef struct ZgRgb {
  double red, green, blue;
} ZgRgb;

typedef struct ZgCircle {
  double x, y, radius, width;
  ZgRgb stroke;
} ZgCircle;

typedef struct ZgLine {
  double x1, y1, x2, y2, width;
  ZgRgb colour;
} ZgLine;

enum { ZG_TEXT_CENTRE = 0, ZG_TEXT_LEFT = 1 };

/* A line of UTF-8 text: with ZG_TEXT_CENTRE its ink's box is centred on the
 * point, with ZG_TEXT_LEFT its baseline starts there. */
typedef struct ZgText {
  double x, y, size;
  ZgRgb colour;
  int anchor;
  const char* utf8;
} ZgText;

/* Painted in this order: the background, the circles, the lines, the texts. */
typedef struct ZgDrawing {
  double width, height;
  ZgRgb background;
  const ZgCircle* circles;
  size_t circleCount;
  const ZgLine* lines;
  size_t lineCount;
  const ZgText* texts;
  size_t textCount;
} ZgDrawing;

enum { ZG_DRAWING_SVG = 1, ZG_DRAWING_PNG = 2, ZG_DRAWING_PDF = 3 };

/* Receives bytes that the module owns for the duration of the call. */
typedef void (*ZgByteSink)(void* context, const char* bytes, size_t length);

typedef struct ZgDrawingModule {
  int version;
  /* The drawing as a whole file of the format, its size the drawing's (pixels
   * for SVG and PNG, points for PDF), handed to the sink in pieces. */
  void (*render)(const ZgDrawing* drawing, int format, ZgByteSink sink, void* context,
                 ZgModuleError* error);
  /* The drawing as the content of a PDF page of the given size in points,
   * scaled to fit within the margin and centred: paths and fills only, the
   * texts as their glyphs' outlines, so that the page needs no font. */
  void (*pdf_page_content)(const ZgDrawing* drawing, double pageWidth, double pageHeight,
                           double margin, ZgByteSink sink, void* context, ZgModuleError* error);
} ZgDrawingModule;

#ifdef __cplusplus
}
#endif
