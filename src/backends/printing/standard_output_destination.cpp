/*
 * Hands the whole report gathered in pending_ to the stream and turns a signal or an error into an
 * exception.
 */
#include "backends/printing/standard_output_destination.h"

#include "backends/posix/posix_io.h"
#include "devices/device_failure.h"

namespace zg {

void StandardOutputDestination::ReportComplete() {
  const StreamWrite write = WriteReportToStream(fd_, pending_);
  const std::size_t size = pending_.size();
  // Emptied before either throw, so a failed report never goes out ahead of the next.
  pending_.clear();
  if (write.signalled) throw SignalStoppedWrite(write, size, name_);
  if (write.error != 0) {
    throw DeviceFailure(EXIT_DEVICE_FAILURE, "cannot write the printer bytes to " + name_ + ": " +
                                                 ErrorText(write.error));
  }
}

}  // namespace zg
