#pragma once
// The sky a run's positions come from, as --sky chose it: the classic theory, or
// the true sky, whose module is loaded only then.
#include <memory>

#include "astro/positions_source.h"
#include "core/command_line.h"
#include "sky/true_sky.h"

namespace zg {

class SkyChoice {
 public:
  // Loads the sky module for --sky true, and says on standard error when its
  // files are missing, unless the run is to be quiet; throws DeviceFailure when the module or the
  // library cannot be loaded.
  explicit SkyChoice(const CommandLine& line);
  const PositionsSource& Source() const;

 private:
  std::unique_ptr<TrueSky> trueSky_;
};

}  // namespace zg
