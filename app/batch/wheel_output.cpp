/*
 * Turns a horoscope into a drawn chart wheel, as a file of its own or as the content of a PDF
 * page. HoroscopeWheel gathers the ephemeris and the corner lines, ChartWheel makes shapes of
 * them, DrawingRecords flattens the shapes into records, and the drawing module turns the records
 * into bytes. WheelOutput::Add draws and writes in one call; Drawn and Write are the same two
 * steps for a caller that keeps them apart. Drawn changes no member, while Write takes a name from
 * the set of names already given, so the order of the Write calls decides which of two equal names
 * is numbered.
 */
#include "batch/wheel_output.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "backends/drawing/drawing_module.h"
#include "backends/posix/replacing_file.h"
#include "batch/data_fields.h"
#include "core/english_text.h"
#include "devices/device_failure.h"
#include "report/ascendant_page.h"
#include "wheel/chart_wheel.h"

namespace zg {
namespace {

struct DrawingFormat {
  std::string_view name;
  int code;
};
// SVG has to stay first: FormatOf falls back to the front entry when nothing matches.
constexpr std::array<DrawingFormat, 3> DRAWING_FORMATS = {{
    {"svg", ZG_DRAWING_SVG},
    {"png", ZG_DRAWING_PNG},
    {"pdf", ZG_DRAWING_PDF},
}};

ZgRgb Rgb(const Colour& colour) { return {colour.red, colour.green, colour.blue}; }

// The format asked for, else the one the file's name ends in, else SVG.
const DrawingFormat& FormatOf(const std::optional<std::string>& format, const std::string& file) {
  for (const DrawingFormat& known : DRAWING_FORMATS) {
    // A format that was asked for wins over the ending: "png" with the file chart.svg puts PNG
    // bytes into chart.svg.
    if (format ? *format == known.name : file.ends_with("." + std::string(known.name))) {
      return known;
    }
  }
  return DRAWING_FORMATS.front();
}

std::string SkyLine(const Horoscope& horoscope, std::string_view sky) {
  if (horoscope.ephemeris.sky == SkyKind::CLASSIC) return "classic sky, 0 h UT";
  return std::string(sky) + " sky, Swiss Ephemeris";
}

}  // namespace

WheelDrawing HoroscopeWheel(const Horoscope& horoscope, std::string_view sky) {
  WheelInput input;
  // The input holds only a pointer, so the horoscope must stay alive until ChartWheel has
  // returned.
  input.ephemeris = &horoscope.ephemeris;
  if (!horoscope.birth.personName.empty()) input.corner.push_back(horoscope.birth.personName);
  const std::optional<std::string> time = ClockTime(horoscope.birth);
  input.corner.push_back(IsoDate(horoscope.birth) + (time ? " " + *time : std::string()));
  if (const std::optional<BirthPlace>& place = horoscope.birth.place) {
    input.corner.push_back(place->name.empty() ? CoordinatesText(place->latitude, place->longitude)
                                               : place->name);
  }
  input.corner.push_back(SkyLine(horoscope, sky));
  return ChartWheel(input);
}

// The horoscope comes by value, so the daily motions go into a copy and the caller's report data
// stay as they were.
WheelDrawing PrintedWheel(Horoscope horoscope, const PositionsSource& sky) {
  sky.AddDailyMotion(horoscope.birth, horoscope.ephemeris);
  return HoroscopeWheel(horoscope, sky.Name());
}

DrawingRecords::DrawingRecords(const WheelDrawing& drawing) {
  for (const CircleShape& circle : drawing.circles) {
    circles_.push_back(
        {circle.centre.x, circle.centre.y, circle.radius, circle.width, Rgb(circle.stroke)});
  }
  for (const LineShape& line : drawing.lines) {
    lines_.push_back(
        {line.from.x, line.from.y, line.to.x, line.to.y, line.width, Rgb(line.colour)});
  }
  for (const TextShape& text : drawing.texts) {
    // The record borrows the characters of the drawing's own string; nothing is copied here.
    texts_.push_back({text.at.x, text.at.y, text.size, Rgb(text.colour),
                      text.anchor == TextAnchor::LEFT ? ZG_TEXT_LEFT : ZG_TEXT_CENTRE,
                      text.text.c_str()});
  }
  // Filled in last, because a push_back may move a vector's storage and would leave an address
  // taken earlier dangling.
  records_ = {drawing.width,   drawing.height,  Rgb(drawing.background),
              circles_.data(), circles_.size(), lines_.data(),
              lines_.size(),   texts_.data(),   texts_.size()};
}

std::string WheelPageContent(const WheelDrawing& drawing, double sheetWidth, double sheetHeight) {
  // A third of an inch, as the printed pages keep.
  constexpr double MARGIN = 24;
  // The temporary records live until the end of this full expression, which covers the whole
  // module call.
  return DrawingModule::Loaded().PdfPageContent(DrawingRecords(drawing).Records(), sheetWidth,
                                                sheetHeight, MARGIN);
}

std::string WheelFileName(const BirthData& birth, std::string_view extension) {
  std::string name;
  bool gap = false;
  for (char ch : birth.personName) {
    const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    const bool digit = ch >= '0' && ch <= '9';
    if (!letter && !digit) {
      // A gap is only remembered here and written before the next letter or digit, so a run of
      // other characters gives one '-' and none stands at either end: " Ada (B.) Byron " becomes
      // "ada-b-byron".
      gap = !name.empty();
      continue;
    }
    if (gap) name += '-';
    gap = false;
    name += static_cast<char>(letter && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  }
  return (name.empty() ? "" : name + "_") + IsoDate(birth) + "." + std::string(extension);
}

WheelOutput::WheelOutput(const std::optional<std::string>& format, std::string output,
                         bool intoFolder)
    : output_(std::move(output)), intoFolder_(intoFolder) {
  // A folder's own name says nothing about the format, so an empty file name is passed and the
  // default applies.
  const DrawingFormat& chosen = FormatOf(format, intoFolder_ ? std::string() : output_);
  format_ = chosen.code;
  extension_ = chosen.name;
}

// Not a plain query: with a folder, each call uses up a name, so it is called once per file
// written.
std::string WheelOutput::PathFor(const BirthData& birth) {
  if (!intoFolder_) return output_;
  if (written_.empty()) MakeFolder();
  const std::string folder = output_.ends_with('/') ? output_ : output_ + "/";
  const std::string plain = WheelFileName(birth, extension_);
  std::string name = plain;
  // Two rows of one name and date: the later one's file is numbered.
  for (int number = 2; written_.contains(name); ++number) {
    // Cuts the dot and the extension off the plain name and puts the number before them:
    // "ada_1955-03-05.svg" becomes "ada_1955-03-05-2.svg", then "-3", since each try starts from
    // the plain name.
    name = plain.substr(0, plain.size() - extension_.size() - 1) + "-" + std::to_string(number) +
           "." + extension_;
  }
  written_.insert(name);
  return folder + name;
}

// The folder is made when it is not there; a file of its name is not one.
void WheelOutput::MakeFolder() const {
  std::error_code error;
  // Makes one level only; a missing parent folder ends in the error below.
  if (!std::filesystem::exists(output_, error)) std::filesystem::create_directory(output_, error);
  if (!error && std::filesystem::is_directory(output_, error)) return;
  throw DeviceFailure(EXIT_DEVICE_FAILURE,
                      "cannot draw the wheels into the folder \"" + output_ +
                          "\": " + (error ? error.message() : std::string("it is not a folder")));
}

void WheelOutput::Add(const Horoscope& horoscope, std::string_view sky) {
  Write(horoscope.birth, Drawn(horoscope, sky));
}

std::string WheelOutput::Drawn(const Horoscope& horoscope, std::string_view sky) const {
  const WheelDrawing drawing = HoroscopeWheel(horoscope, sky);
  return DrawingModule::Loaded().Render(DrawingRecords(drawing).Records(), format_);
}

void WheelOutput::Write(const BirthData& birth, std::string_view bytes) {
  ReplacingFile file(PathFor(birth));
  file.Write(bytes);
  file.Commit();
  // Counted after the commit, so a file whose writing throws is not in the count.
  ++count_;
}

std::string WheelOutput::Describe() const {
  if (!intoFolder_) return output_;
  return CountOf(count_, "file") + " in " + output_;
}

}  // namespace zg
