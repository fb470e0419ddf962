/*
 * Keeps the run's record in step with what the destination has completed, then words it as one
 * line. Each call that completes a report goes to the destination through CountingLosses and is
 * counted only once it returns. A failure instead lowers the count by the reports the destination
 * no longer holds.
 */
#include "core/printed_summary.h"

#include "core/english_text.h"

namespace zg {

template <typename Call>
void CountingDestination::CountingLosses(Call call) {
  const int held = destination_.ReportsHeld();
  try {
    call();
  } catch (...) {
    // With 3 reports held before the call and 1 after the failure, 2 come off the count.
    record_.reports -= held - destination_.ReportsHeld();
    throw;
  }
}

void CountingDestination::ReportComplete() {
  CountingLosses([this] { destination_.ReportComplete(); });
  Counted();
}

void CountingDestination::CompletePreparedReport(std::string_view reportBytes,
                                                 const PreparedReport* prepared) {
  CountingLosses([this, reportBytes, prepared] {
    destination_.CompletePreparedReport(reportBytes, prepared);
  });
  Counted();
}

void CountingDestination::CompleteReportTakingBuffer(std::string& reportBytes,
                                                     const PreparedReport* prepared) {
  CountingLosses([this, &reportBytes, prepared] {
    destination_.CompleteReportTakingBuffer(reportBytes, prepared);
  });
  Counted();
}

void CountingDestination::MakeDurable() {
  CountingLosses([this] { destination_.MakeDurable(); });
}

void CountingDestination::Counted() {
  ++record_.reports;
  // Taken anew at each report, since the record is read after the destination is gone.
  record_.where = Describe();
  record_.appended = AppendedToEarlier();
}

std::string CountingDestination::Describe() const {
  std::string described = destination_.Describe();
  return described.empty() ? name_ : described;
}

std::string PrintedSummary(const PrintedRecord& printed) {
  if (printed.reports <= 0) return {};
  return CountOf(printed.reports, "report") +
         (printed.appended ? " appended to " : " printed to ") + printed.where;
}

}  // namespace zg
