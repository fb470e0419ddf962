#pragma once
// What the user learns at the end about where the pages went: one line on
// standard error, such as "2 reports printed to zenithgram-printout.txt".
#include <string>
#include <string_view>

#include "devices/printer.h"

namespace zg {

// What a run printed; it outlives the destination, so that the line can be made
// after the terminal has been given back, however the run ended.
struct PrintedRecord {
  int reports = 0;
  // Where the completed reports went, as the destination described itself.
  std::string where;
  // They went after what the destination held before the run.
  bool appended = false;
  // What a printer command said while the full screen was drawn.
  std::string commandOutput;
};

// Passes everything on to the destination and counts the reports that completed
// there.  A destination that does not describe itself is named as given.
class CountingDestination : public PrinterDestination {
 public:
  CountingDestination(PrinterDestination& destination, std::string name, PrintedRecord& record)
      : destination_(destination), name_(std::move(name)), record_(record) {}
  void Write(std::string_view bytes) override { destination_.Write(bytes); }
  void ReportStarts(const ReportHeading& heading) override { destination_.ReportStarts(heading); }
  void ReportComplete() override;
  std::shared_ptr<const PreparedReport> Prepare(std::string_view reportBytes,
                                                const FrontPageDrawing& frontPage) const override {
    return destination_.Prepare(reportBytes, frontPage);
  }
  void CompletePreparedReport(std::string_view reportBytes,
                              const PreparedReport* prepared) override;
  void CompleteReportTakingBuffer(std::string& reportBytes,
                                  const PreparedReport* prepared) override;
  void MakeDurable() override;
  int ReportsHeld() const override { return destination_.ReportsHeld(); }
  std::string Describe() const override;
  bool AppendedToEarlier() const override { return destination_.AppendedToEarlier(); }

 private:
  // A report completed at the destination.
  void Counted();
  // Calls the destination; the held reports that a failure took out of it are
  // no longer counted.
  template <typename Call>
  void CountingLosses(Call call);

  PrinterDestination& destination_;
  std::string name_;
  PrintedRecord& record_;
};

// "1 report printed to WHERE", "2 reports printed to WHERE", or "appended to"
// when they went after what the destination held; empty when nothing was printed.
std::string PrintedSummary(const PrintedRecord& printed);

}  // namespace zg
