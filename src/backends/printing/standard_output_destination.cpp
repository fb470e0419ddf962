#include "backends/printing/standard_output_destination.h"

#include <unistd.h>

#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {

// Kept until the report completes: a report cut short reaches nobody by halves.
void StandardOutputDestination::Write(std::string_view bytes) { pending_ += bytes; }

void StandardOutputDestination::ReportComplete() {
  const int error = WriteAllWatchingSignals(STDOUT_FILENO, pending_);
  pending_.clear();
  if (error != 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE,
                        "cannot write the printer bytes to standard output: " + ErrorText(error));
  }
}

}  // namespace zg
