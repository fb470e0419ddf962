#include "batch/batch_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/posix/own_streams.h"
#include "backends/posix/posix_io.h"
#include "backends/posix/signal_events.h"
#include "backends/printing/printer_destinations.h"
#include "backends/printing/standard_output_destination.h"
#include "batch/batch_file.h"
#include "batch/batch_progress.h"
#include "batch/batch_workers.h"
#include "batch/birth_arguments.h"
#include "batch/birth_place.h"
#include "batch/birth_time.h"
#include "batch/made_row.h"
#include "batch/output_kinds.h"
#include "batch/positions_output.h"
#include "batch/screen_reading_text.h"
#include "batch/wheel_output.h"
#include "core/english_text.h"
#include "core/printed_summary.h"
#include "core/program_messages.h"
#include "core/shown_value.h"
#include "devices/device_failure.h"
#include "session/report_sections.h"
#include "session/report_without_dialogue.h"

namespace zg {
namespace {

// Makes the reports one by one and counts where they went.  The printer is opened
// with the first printed report, so that readings on standard output alone touch
// no printer.
class Producer {
 public:
  // With workers, they draw the wheels: each row's page before its report, and
  // each `wheel` row's file.
  Producer(const CommandLine& line, const PositionsSource& sky, bool workersDraw = false)
      : destinationName_(line.printer.empty() ? std::string(DEFAULT_PRINTER_DESTINATION)
                                              : line.printer),
        sky_(sky),
        paper_(line.paper),
        continuePdf_(line.firstRow > 1),
        quiet_(line.quiet),
        positions_(line.format, line.output, line.firstRow, line.quiet),
        wheels_(line.format, line.output.value_or(""), line.batch.has_value()),
        wheelPages_(line.wheel),
        workersDraw_(workersDraw) {}

  // The destination, opened before the first row that prints: a PDF that another
  // run is writing stops the batch before anything is printed.  Throws DeviceFailure.
  void OpenPrinter() { OpenedPrinter(); }

  // The reports of the PDF gone on with, once the printer is open; -1 for none.
  int ReportsFound() const { return reportsFound_; }

  // Every report counted so far is on disk; throws DeviceFailure.
  void MakeDurable() {
    if (counted_) counted_->MakeDurable();
  }
  int Printed() const { return printed_.reports; }
  // Counted reports the destination has still to write in a group.
  int Held() const { return counted_ ? counted_->ReportsHeld() : 0; }

  // Throws DeviceFailure.
  void Produce(const HoroscopeRequest& request) {
    if (request.data == DataReport::ASPECTS) dataName_ = "aspects";
    Horoscope horoscope = HoroscopeOf(request, sky_);
    if (request.data == DataReport::WHEEL) {
      wheels_.Add(horoscope, sky_.Name());
    } else if (request.data != DataReport::NONE) {
      positions_.Add(horoscope, sky_.Name(), request.data);
    } else if (SectionsOf(request.option).onScreen) {
      Show(ScreenReadingText(ReadingPages(horoscope)));
    } else {
      if (wheelPages_) printedWheel_ = PrintedWheel(horoscope, sky_);
      OpenedPrinter().Print(horoscope);
    }
  }

  // A row a worker made, handed on as Produce would have: its wheel is drawn,
  // its page before the report prepared; the destination may keep the report's
  // buffer and leave another in its place.  Throws DeviceFailure.
  void Hand(MadeRow& made) {
    switch (made.kind) {
      case MadeRow::Kind::DATA:
        if (made.request.data == DataReport::WHEEL) {
          wheels_.Write(made.horoscope.birth, made.bytes);
          break;
        }
        if (made.request.data == DataReport::ASPECTS) dataName_ = "aspects";
        positions_.Add(made.horoscope, sky_.Name(), made.request.data);
        break;
      case MadeRow::Kind::SHOWN:
        Show(made.bytes);
        break;
      case MadeRow::Kind::PRINTED:
        OpenedPrinter();
        counted_->ReportStarts(made.Heading());
        counted_->CompleteReportTakingBuffer(made.bytes, made.prepared.get());
        break;
    }
  }
  // What the workers make rows for: the destination, once opened, and the wheels.
  RowMaker Maker() const {
    return {sky_, destination_.get(), RowDrawings{wheels_, wheelPages_ && workersDraw_}};
  }

  // "2 reports printed to out.txt and 1 reading written to standard output", the
  // printed part as the dialogue's last line says it.
  std::string Tally() const {
    std::vector<std::string> parts;
    if (printed_.reports > 0) parts.push_back(PrintedSummary(printed_));
    if (shown_ > 0) parts.push_back(CountOf(shown_, "reading") + " written to standard output");
    if (positions_.Count() > 0 && finished_ && !positions_.Lost()) {
      parts.push_back("the " + std::string(DataName()) + " of " +
                      CountOf(positions_.Count(), "horoscope") + " written to " +
                      positions_.Describe());
    }
    if (wheels_.Count() > 0) {
      parts.push_back(CountOf(wheels_.Count(), "wheel") + " drawn to " + wheels_.Describe());
    }
    return parts.empty() ? "nothing" : ListOf(parts);
  }

  // The positions file takes its name once the rows are done, or where the batch
  // stops; throws DeviceFailure.
  void Finish() {
    finished_ = true;
    positions_.Finish();
  }
  // The positions file that none of this run's positions went into.
  std::optional<std::string> PositionsLost() const {
    if (!positions_.Lost()) return std::nullopt;
    return positions_.Describe();
  }
  // What the data output holds, "positions" or "aspects".
  std::string_view DataName() const { return dataName_; }

 private:
  // Each report reaches the destination in one piece when it completes; a PDF
  // syncs in groups, since the batch says what is complete only after MakeDurable.
  UnwatchedPrinter& OpenedPrinter() {
    if (!printer_) {
      DestinationSettings settings;
      settings.paper = paper_;
      settings.groupedSync = true;
      settings.continuePdf = continuePdf_;
      settings.pdfReportsFound = &reportsFound_;
      // The page is drawn as the PDF takes the report, from the horoscope printed;
      // workers draw it with the report instead.
      if (wheelPages_ && !workersDraw_) {
        settings.frontPage = [this](SheetSize sheet) {
          return WheelPageContent(*printedWheel_, sheet.width, sheet.height);
        };
      }
      if (!quiet_)
        settings.notice = [](const std::string& text) { PrintMessage("warning: " + text); };
      destination_ = OpenPrinterDestination(destinationName_, settings);
      counted_.emplace(*destination_, destinationName_, printed_);
      printer_.emplace(*counted_, PrinterHandOver::WHOLE_REPORTS);
      unwatched_.emplace(*printer_);
    }
    return *unwatched_;
  }

  // Readings follow one another with a blank line between them.
  void Show(const std::string& reading) {
    const std::string text = shown_ > 0 ? "\n" + reading : reading;
    if (int error = WriteAll(STDOUT_FILENO, text); error != 0) {
      throw DeviceFailure(EXIT_DEVICE_FAILURE,
                          "cannot write to standard output: " + ErrorText(error));
    }
    ++shown_;
  }

  std::string destinationName_;
  const PositionsSource& sky_;
  std::optional<PaperSize> paper_;
  // A batch resumed with --from-row goes on with the PDF the stopped run left,
  // which holds this many reports (-1: there was none).
  bool continuePdf_;
  int reportsFound_ = -1;
  bool quiet_;
  std::unique_ptr<PrinterDestination> destination_;
  // Counts a report once the destination has completed it, as the dialogue does.
  std::optional<CountingDestination> counted_;
  std::optional<Printer> printer_;
  std::optional<UnwatchedPrinter> unwatched_;
  PositionsOutput positions_;
  WheelOutput wheels_;
  bool wheelPages_;                           // --wheel: a drawn page before each report
  bool workersDraw_;                          // the workers draw the wheels, not this thread
  std::optional<WheelDrawing> printedWheel_;  // the wheel of the report being printed
  std::string_view dataName_ = "positions";
  PrintedRecord printed_;
  int shown_ = 0;
  bool finished_ = false;
};

// The line on standard error that says where the reports went, when someone
// is there to read it.
void SayWhereReportsWent(const CommandLine& line, const Producer& producer) {
  if (!line.quiet && isatty(STDERR_FILENO) == 1) PrintMessage(producer.Tally());
}

int RunOne(const CommandLine& line, const PositionsSource& sky) {
  CheckedRequest checked = CheckRequest(*line.birth, *line.name, *line.report, sky.Dates());
  const AtlasOnDemand atlas;
  CheckBirthPlace({line.place.value_or(""), "", ""}, sky.TakesTime(), atlas, checked);
  CheckBirthTime({line.time.value_or(""), line.zone.value_or("")}, sky.TakesTime(), checked);
  if (!checked.warning.empty() && !line.quiet) PrintMessage("warning: " + checked.warning);
  if (!checked.note.empty() && !line.quiet) PrintMessage("note: " + checked.note);
  for (const std::string& error : checked.errors) PrintMessage(error);
  if (!checked.request) return EXIT_USAGE;
  const DataReport data = checked.request->data;
  if (std::optional<std::string> mismatch =
          OutputMismatch(line, {data == DataReport::POSITIONS || data == DataReport::ASPECTS,
                                data == DataReport::WHEEL, false})) {
    PrintMessage(*mismatch);
    return EXIT_USAGE;
  }
  Producer producer(line, sky);
  producer.Produce(*checked.request);
  producer.MakeDurable();
  producer.Finish();
  SayWhereReportsWent(line, producer);
  return EXIT_NORMAL;
}

// What the check of the whole file found.
struct Survey {
  int rows = 0;
  int wrongRows = 0;
  // What the right rows send to standard output: readings, data, printer bytes.
  bool readings = false;
  bool positions = false;
  bool aspects = false;
  bool wheels = false;
  bool printed = false;
  // The rows that print a report, from 1, kept only for a run that goes on with
  // a PDF from a later row, so that a batch's memory does not grow with its rows.
  std::vector<int> printingRows;
  std::vector<PlannedRow> kept;  // only when the file cannot be read again
};

// Reads every row and reports each problem at once; keeps the small checked rows
// only when the file cannot be read a second time (standard input, a pipe).
Survey CheckRows(BatchFile& file, const CommandLine& line, int jobs) {
  const bool quiet = line.quiet;
  const bool goingOn = line.firstRow > 1;
  Survey survey;
  ForEachCheckedRow(file, jobs, [&](const BatchRow& row) {
    ThrowIfSignalled();
    ++survey.rows;
    auto where = [&] { return file.Where(row.line) + ": "; };
    if (!row.checked.warning.empty() && !quiet) {
      std::fprintf(stderr, "%swarning: %s\n", where().c_str(), row.checked.warning.c_str());
    }
    if (!row.checked.note.empty() && !quiet) {
      std::fprintf(stderr, "%snote: %s\n", where().c_str(), row.checked.note.c_str());
    }
    for (const std::string& error : row.checked.errors) {
      std::fprintf(stderr, "%s%s\n", where().c_str(), error.c_str());
    }
    if (!row.checked.request) {
      ++survey.wrongRows;
      return;
    }
    const HoroscopeRequest& request = *row.checked.request;
    const bool onScreen = SectionsOf(request.option).onScreen;
    const bool data = request.data != DataReport::NONE;
    survey.positions |= request.data == DataReport::POSITIONS;
    survey.aspects |= request.data == DataReport::ASPECTS;
    survey.wheels |= request.data == DataReport::WHEEL;
    survey.readings |= !data && onScreen;
    survey.printed |= !data && !onScreen;
    if (!data && !onScreen && goingOn) survey.printingRows.push_back(survey.rows);
    if (!file.CanReadAgain()) survey.kept.push_back({row.line, request});
  });
  return survey;
}

using Position = RowPosition;

// The checked rows once more, in file order: those kept, or the file read again.
// A file that no longer reads as it did is not printed on, and the batch stops at
// the row where that was found.
template <typename Action>
void ForEachRow(BatchFile& file, const Survey& survey, Position& at, Action action) {
  if (!file.CanReadAgain()) {
    for (const PlannedRow& row : survey.kept) {
      at = {at.index + 1, row.line};
      action(row);
    }
    return;
  }
  file.ReadAgain();
  for (int index = 0; index < survey.rows; ++index) {
    std::optional<BatchRow> row = file.NextRow();
    at = {index + 1, row ? row->line : 0};
    if (!row || !row->checked.request) {
      throw BatchFileError((row ? file.Where(row->line) : file.Name()) +
                           ": the file has changed since it was checked");
    }
    action(PlannedRow{row->line, *row->checked.request});
  }
}

// Whether a failure is the signal that stopped the batch, told as the signal's
// own message or with what it stopped.
bool TellsTheSignal(const DeviceFailure& failure) {
  const int signalNumber = PendingSignal();
  return signalNumber != 0 && failure.ExitStatus() == SignalExitStatus(signalNumber);
}

// The reports counted are made durable, and the positions file takes its name,
// before any message names them complete; the failures to, as messages, unless
// one is only the signal again.
std::vector<std::string> KeepingFailures(Producer& producer) {
  std::vector<std::string> failures;
  for (void (Producer::*keep)() : {&Producer::MakeDurable, &Producer::Finish}) {
    try {
      (producer.*keep)();
    } catch (const DeviceFailure& failure) {
      if (!TellsTheSignal(failure) || failure.what() != std::string(SignalMessage(PendingSignal())))
        failures.emplace_back(failure.what());
    }
  }
  return failures;
}

// The message after a stop: what was complete, and how to go on from the row
// that was not.
void SayWhereItStopped(const BatchFile& file, const Position& at, const Survey& survey,
                       const Producer& producer) {
  PrintMessage("stopped at " + (at.line > 0 ? file.Where(at.line) : file.Name()) + " (row " +
               std::to_string(at.index) + " of " + std::to_string(survey.rows) +
               "); complete before it: " + producer.Tally());
  if (std::optional<std::string> lost = producer.PositionsLost()) {
    PrintMessage(Escaped(*lost) + " is left as it was: none of the " +
                 std::string(producer.DataName()) + " of this run went into it");
  }
  PrintMessage("to go on from there, give the same command with --from-row " +
               std::to_string(at.index));
}

// The rows of the reports a destination that writes in groups holds: a failure
// that takes them out of the file makes the first of them the row to go on from.
class HeldRows {
 public:
  // After each row: a report it counted joins the rows held.
  void RowDone(const Position& at, const Producer& producer) {
    const bool counted = producer.Printed() > printed_;
    printed_ = producer.Printed();
    if (!counted) return;
    rows_.push_back(at);
    while (static_cast<int>(rows_.size()) > producer.Held()) rows_.pop_front();
  }
  // Before each row: a positions file that loses this run's positions loses
  // them from its first positions row on.
  void RowStarts(const Position& at, const HoroscopeRequest& request) {
    if (request.data != DataReport::NONE && !firstPositions_) firstPositions_ = at;
  }
  // Where the batch goes on from, once the reports that were lost are no longer counted.
  Position GoOnFrom(const Position& at, const Producer& producer) const {
    const int lost = std::min(printed_ - producer.Printed(), static_cast<int>(rows_.size()));
    Position from = lost > 0 ? rows_[rows_.size() - static_cast<std::size_t>(lost)] : at;
    if (producer.PositionsLost() && firstPositions_ && firstPositions_->index < from.index) {
      from = *firstPositions_;
    }
    return from;
  }

 private:
  std::deque<Position> rows_;
  int printed_ = 0;  // the reports counted when the last row was done
  std::optional<Position> firstPositions_;
};

// A PDF gone on with holds the reports of the printing rows before the first row
// asked for, or the rows would print a report twice or leave one out: then the
// message names the row that goes on after its last report.
std::optional<std::string> PdfMismatch(const BatchFile& file, const Survey& survey,
                                       const CommandLine& line, const Producer& producer) {
  const int found = producer.ReportsFound();
  const auto& rows = survey.printingRows;
  const auto before = std::lower_bound(rows.begin(), rows.end(), line.firstRow) - rows.begin();
  if (found < 0 || found == before) return std::nullopt;
  const std::string holds =
      file.Name() + ": " + Escaped(line.printer) + " holds " + CountOf(found, "report") + ", ";
  if (found >= static_cast<int>(rows.size())) {
    return holds + "as many as the rows print, so there is nothing to go on with; nothing printed";
  }
  const int next = rows[static_cast<std::size_t>(found)];
  return holds + "those of the rows before row " + std::to_string(next) +
         "; to go on after them, give the same command with --from-row " + std::to_string(next) +
         "; nothing printed";
}

// The batch stopped at a row: the reports and positions before it are kept, and
// the messages say why, what was complete and how to go on; the exit status.
int StopAt(Position at, const std::runtime_error& error, Producer& producer, const HeldRows& held,
           const BatchFile& file, const Survey& survey) {
  const std::vector<std::string> keeping = KeepingFailures(producer);
  at = held.GoOnFrom(at, producer);
  const int signalNumber = PendingSignal();
  const auto* failure = dynamic_cast<const DeviceFailure*>(&error);
  // A signal that stopped a write says so with what it stopped.
  const bool toldBySignal = failure != nullptr && TellsTheSignal(*failure);
  PrintMessage(signalNumber != 0 && !toldBySignal ? SignalMessage(signalNumber) : error.what());
  for (const std::string& message : keeping) PrintMessage(message);
  SayWhereItStopped(file, at, survey, producer);
  if (signalNumber != 0) return SignalExitStatus(signalNumber);
  return failure ? failure->ExitStatus() : EXIT_DEVICE_FAILURE;
}

// Produces the rows from the first one asked for; a failure or a signal stops
// the batch between reports or in one, and the message says which row, what
// was complete before it and how to go on.
int ProduceRows(BatchFile& file, const Survey& survey, const CommandLine& line,
                const PositionsSource& sky, int jobs) {
  Producer producer(line, sky, jobs > 1);
  if (survey.printed) producer.OpenPrinter();
  if (std::optional<std::string> mismatch = PdfMismatch(file, survey, line, producer)) {
    PrintMessage(*mismatch);
    return EXIT_USAGE;
  }
  BatchProgress progress(line.quiet ? 0 : survey.rows - line.firstRow + 1);
  Position at;
  HeldRows held;
  try {
    // A reading goes to standard output, which is often the same terminal.
    auto showProgress = [&](const HoroscopeRequest& request) {
      if (request.data == DataReport::NONE && SectionsOf(request.option).onScreen) {
        progress.Clear();
      } else {
        progress.Starting(at.index - line.firstRow + 1, request.birth.personName);
      }
    };
    if (jobs > 1) {
      const SecondPass pass{file, survey.kept, survey.rows, line.firstRow};
      ForEachMadeRow(
          pass, jobs, [&] { return producer.Maker(); }, at,
          [&](MadeRow& made) {
            ThrowIfSignalled();
            held.RowStarts(at, made.request);
            showProgress(made.request);
            producer.Hand(made);
            held.RowDone(at, producer);
          });
    } else {
      ForEachRow(file, survey, at, [&](const PlannedRow& row) {
        if (at.index < line.firstRow) return;
        ThrowIfSignalled();
        held.RowStarts(at, row.request);
        showProgress(row.request);
        producer.Produce(row.request);
        held.RowDone(at, producer);
      });
    }
    producer.MakeDurable();
    producer.Finish();
  } catch (const std::runtime_error& error) {  // DeviceFailure, BatchFileError
    progress.Clear();
    return StopAt(at, error, producer, held, file, survey);
  }
  progress.Clear();
  if (progress.Shown()) PrintMessage(producer.Tally());
  return EXIT_NORMAL;
}

// Two kinds of output on standard output would be mixed into one stream.
// Standard output by its own name ("-") or by another, such as /dev/stdout or
// the file the shell sent it to.
bool NamesStandardOutput(const std::string& path) {
  return path == STANDARD_OUTPUT_DESTINATION || OwnStreamNamedBy(path) == STDOUT_FILENO;
}

std::optional<std::string> StandardOutputShared(const CommandLine& line, const Survey& survey) {
  std::vector<std::string> kinds;
  if (survey.readings) kinds.emplace_back("the readings of report screen");
  const bool toStandardOutput = !line.output || NamesStandardOutput(*line.output);
  if (survey.positions && toStandardOutput) {
    kinds.emplace_back("the positions (--output FILE puts them in a file)");
  }
  if (survey.aspects && toStandardOutput) {
    kinds.emplace_back("the aspects (--output FILE puts them in a file)");
  }
  // A PDF is never written through a stream.
  const bool pdf = PrinterDestinationLockFile(line.printer).has_value();
  if (survey.printed && !pdf && NamesStandardOutput(line.printer)) {
    kinds.emplace_back("the printer bytes of --printer -");
  }
  if (kinds.size() < 2) return std::nullopt;
  return "the rows would send " + ListOf(kinds) + " to standard output; give each its own place";
}

int RunBatch(const CommandLine& line, const PositionsSource& sky) {
  try {
    const AtlasOnDemand atlas;
    BatchFile file(*line.batch, RulesOf(sky, &atlas));
    const int jobs = BatchJobs(line);
    const Survey survey = CheckRows(file, line, jobs);
    if (survey.wrongRows > 0) {
      PrintMessage(file.Name() + ": " + std::to_string(survey.wrongRows) + " of " +
                   CountOf(survey.rows, "row") + (survey.wrongRows == 1 ? " is" : " are") +
                   " wrong; nothing printed");
      return EXIT_USAGE;
    }
    if (survey.rows == 0) {
      PrintMessage(file.Name() + ": no rows after the header; nothing printed");
      return EXIT_NORMAL;
    }
    if (line.firstRow > survey.rows) {
      PrintMessage("--from-row " + std::to_string(line.firstRow) + ": " + file.Name() + " has " +
                   CountOf(survey.rows, "row") + "; nothing printed");
      return EXIT_USAGE;
    }
    if (survey.positions && survey.aspects) {
      PrintMessage(file.Name() +
                   ": the rows ask for positions and for aspects, which are written as one "
                   "output; give each kind its own batch; nothing printed");
      return EXIT_USAGE;
    }
    if (std::optional<std::string> mismatch =
            OutputMismatch(line, {survey.positions || survey.aspects, survey.wheels, true})) {
      PrintMessage(file.Name() + ": " + *mismatch + "; nothing printed");
      return EXIT_USAGE;
    }
    if (std::optional<std::string> shared = StandardOutputShared(line, survey)) {
      PrintMessage(file.Name() + ": " + *shared + "; nothing printed");
      return EXIT_USAGE;
    }
    return ProduceRows(file, survey, line, sky, jobs);
  } catch (const BatchFileError& error) {
    PrintMessage(error.what());
    return EXIT_USAGE;
  }
}

}  // namespace

int RunWithoutDialogue(const CommandLine& line, const PositionsSource& sky) {
  return line.batch ? RunBatch(line, sky) : RunOne(line, sky);
}

}  // namespace zg
