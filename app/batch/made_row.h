#pragma once
// One batch row made ready on a worker, for the writer to hand on: the horoscope
// computed, and its report laid out as the printer's bytes (with what the
// destination prepared of them, the drawn wheel's page before them with
// --wheel), its reading as text, its figures (positions or aspects) to be
// written as data, or its wheel drawn as the file's bytes.
#include <memory>
#include <string>
#include <vector>

#include "astro/positions_source.h"
#include "batch/birth_arguments.h"
#include "batch/wheel_output.h"
#include "devices/printer.h"
#include "session/horoscope.h"

namespace zg {

struct MadeRow {
  enum class Kind { PRINTED, SHOWN, DATA };
  Kind kind = Kind::PRINTED;
  HoroscopeRequest request;
  Horoscope horoscope;
  // PRINTED: whom the report is for, its bytes and what the destination made of them.
  std::string name;
  std::string birthDate;
  std::string instant;
  std::string bytes;  // also SHOWN: the reading's text; DATA of a wheel: the file's bytes
  std::shared_ptr<const PreparedReport> prepared;

  ReportHeading Heading() const { return {name, birthDate, instant}; }
};

// The horoscope of a row with the figures its output prints, data with the
// bodies' daily motion.
Horoscope HoroscopeOf(const HoroscopeRequest& request, const PositionsSource& sky);

// What a worker draws besides the reports.
struct RowDrawings {
  const WheelOutput& files;  // the `wheel` rows' files, in its format
  bool wheelPages = false;   // --wheel: a page before each printed report
};

// Makes rows one after another on one thread, with a printer of its own that
// lays the reports out in memory.
class RowMaker {
 public:
  // The destination, if the rows print, prepares each report's bytes, with the
  // wheel's page when the drawings ask for it.
  RowMaker(const PositionsSource& sky, const PrinterDestination* destination,
           const RowDrawings& drawings);
  ~RowMaker();
  RowMaker(RowMaker&& other) noexcept;
  RowMaker& operator=(RowMaker&&) = delete;
  RowMaker(const RowMaker&) = delete;
  RowMaker& operator=(const RowMaker&) = delete;

  MadeRow Make(const HoroscopeRequest& request);
  // A report's buffer the writer is done with, kept for a later report's bytes
  // so that they need no new allocation.
  void Reuse(std::string buffer);
  const PositionsSource& Sky() const { return sky_; }

 private:
  struct Laying;
  // The wheel's page before a printed report, when the drawings ask for one.
  FrontPageDrawing FrontPage(const MadeRow& made) const;

  const PositionsSource& sky_;
  const PrinterDestination* destination_;
  RowDrawings drawings_;
  std::unique_ptr<Laying> laying_;
  std::vector<std::string> buffers_;  // emptied, for the next reports
};

}  // namespace zg
