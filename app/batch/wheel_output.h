#pragma once
// The `wheel` report: the chart wheel drawn as SVG, PNG or PDF, to the file
// --output names or, in a batch, one file per row in the folder it names, each
// file written whole before it takes its name.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "astro/positions_source.h"
#include "backends/drawing/drawing_module_interface.h"
#include "session/horoscope.h"
#include "wheel/wheel_shapes.h"

namespace zg {

// The wheel of a horoscope whose ephemeris has its daily motions, with the
// birth data and the sky in the corner.
WheelDrawing HoroscopeWheel(const Horoscope& horoscope, std::string_view sky);

// The wheel of the page before a printed report (--wheel): the report's own
// horoscope has no daily motions, and the wheel's retrograde marks and aspects
// need them.
WheelDrawing PrintedWheel(Horoscope horoscope, const PositionsSource& sky);

// The drawing as the module's records; they point into the drawing, which must
// outlive them.
class DrawingRecords {
 public:
  explicit DrawingRecords(const WheelDrawing& drawing);
  const ZgDrawing& Records() const { return records_; }

 private:
  std::vector<ZgCircle> circles_;
  std::vector<ZgLine> lines_;
  std::vector<ZgText> texts_;
  ZgDrawing records_{};
};

// The wheel as the content of a PDF page of the sheet's size in points, within
// the margin the printed pages keep; throws DeviceFailure when the drawing
// module cannot be loaded or fails.
std::string WheelPageContent(const WheelDrawing& drawing, double sheetWidth, double sheetHeight);

// "ada-byron_1955-03-05.svg": the name's letters and digits in small letters,
// words joined by '-', then the date; a name of none is the date alone.
std::string WheelFileName(const BirthData& birth, std::string_view extension);

class WheelOutput {
 public:
  // The format ("svg", "png" or "pdf"; without one, the file's ending, else
  // SVG) and where: one file, or a folder for one file per horoscope.
  WheelOutput(const std::optional<std::string>& format, std::string output, bool intoFolder);

  // Drawn and written; throws DeviceFailure when the module cannot be loaded or
  // the file cannot be written.
  void Add(const Horoscope& horoscope, std::string_view sky);
  // The file's bytes, drawn on any thread; throws DeviceFailure when the module
  // cannot be loaded or fails.
  std::string Drawn(const Horoscope& horoscope, std::string_view sky) const;
  // The bytes Drawn made, written whole under the name the birth gives; throws
  // DeviceFailure when the file cannot be written.
  void Write(const BirthData& birth, std::string_view bytes);
  int Count() const { return count_; }
  // "chart.svg", or "3 files in wheels/".
  std::string Describe() const;

 private:
  std::string PathFor(const BirthData& birth);
  void MakeFolder() const;

  int format_;
  std::string extension_;
  std::string output_;
  bool intoFolder_;
  std::set<std::string> written_;  // names this run gave, so that no row takes another's
  int count_ = 0;
};

}  // namespace zg
