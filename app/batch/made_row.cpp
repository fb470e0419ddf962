#include "batch/made_row.h"

#include "batch/screen_reading_text.h"
#include "session/report_sections.h"
#include "session/report_without_dialogue.h"

namespace zg {
namespace {

// Buffers a maker keeps for its next reports: more than a group of rows comes back at once.
constexpr std::size_t MOST_KEPT_BUFFERS = 32;

// The printer's bytes of one report at a time, gathered whole as the printer
// hands them over at the report's end.
class GatheredReport : public PrinterDestination {
 public:
  void Write(std::string_view bytes) override { made_->bytes += bytes; }
  void ReportStarts(const ReportHeading& heading) override {
    made_->name = heading.name;
    made_->birthDate = heading.birthDate;
    made_->instant = heading.instant;
  }
  void Into(MadeRow& made) { made_ = &made; }

 private:
  MadeRow* made_ = nullptr;
};

}  // namespace

struct RowMaker::Laying {
  GatheredReport gathered;
  Printer printer{gathered, PrinterHandOver::WHOLE_REPORTS};
  UnwatchedPrinter unwatched{printer};
};

Horoscope HoroscopeOf(const HoroscopeRequest& request, const PositionsSource& sky) {
  // The positions as data print the heliocentric places beside the apparent ones.
  Horoscope horoscope =
      request.data == DataReport::POSITIONS
          ? ComputedHoroscope(request.birth, request.option, sky, Figures::PLACES_AND_HELIOCENTRIC)
          : ComputedHoroscope(request.birth, request.option, sky);
  // Data give each body's daily motion too.
  if (request.data != DataReport::NONE) sky.AddDailyMotion(horoscope.birth, horoscope.ephemeris);
  return horoscope;
}

RowMaker::RowMaker(const PositionsSource& sky, const PrinterDestination* destination,
                   const RowDrawings& drawings)
    : sky_(sky),
      destination_(destination),
      drawings_(drawings),
      laying_(std::make_unique<Laying>()) {}

RowMaker::~RowMaker() = default;
RowMaker::RowMaker(RowMaker&&) noexcept = default;

FrontPageDrawing RowMaker::FrontPage(const MadeRow& made) const {
  if (!drawings_.wheelPages) return {};
  return [wheel = PrintedWheel(made.horoscope, sky_)](double width, double height) {
    return WheelPageContent(wheel, width, height);
  };
}

MadeRow RowMaker::Make(const HoroscopeRequest& request) {
  MadeRow made;
  made.request = request;
  made.horoscope = HoroscopeOf(request, sky_);
  if (request.data != DataReport::NONE) {
    made.kind = MadeRow::Kind::DATA;
    if (request.data == DataReport::WHEEL) {
      made.bytes = drawings_.files.Drawn(made.horoscope, sky_.Name());
    }
  } else if (SectionsOf(request.option).onScreen) {
    made.kind = MadeRow::Kind::SHOWN;
    made.bytes = ScreenReadingText(ReadingPages(made.horoscope));
  } else {
    if (!buffers_.empty()) {
      made.bytes = std::move(buffers_.back());
      buffers_.pop_back();
    }
    laying_->gathered.Into(made);
    laying_->unwatched.Print(made.horoscope);
    if (destination_ != nullptr) made.prepared = destination_->Prepare(made.bytes, FrontPage(made));
  }
  return made;
}

void RowMaker::Reuse(std::string buffer) {
  // As many as a worker hands back at a time is enough; any more are freed, and
  // one that holds nothing on the heap is not worth keeping.
  if (buffers_.size() >= MOST_KEPT_BUFFERS || buffer.capacity() <= std::string().capacity()) return;
  buffer.clear();
  buffers_.push_back(std::move(buffer));
}

}  // namespace zg
