/*
 * Picks the positions source once, at construction: trueSky_ stays null for the classic sky,
 * otherwise Source's reference is valid only while this object owns it.
 */
#include "sky_choice.h"

#include "core/program_messages.h"

namespace zg {

SkyChoice::SkyChoice(const CommandLine& line) {
  if (!line.TrueSky()) return;
  trueSky_ = LoadTrueSky();
  if (line.houses) trueSky_->ChooseHouseSystem(*line.houses);
  if (!trueSky_->HasFiles() && !line.quiet) PrintMessage(MissingFilesNotice(*trueSky_));
}

const PositionsSource& SkyChoice::Source() const {
  return trueSky_ ? static_cast<const PositionsSource&>(*trueSky_) : ClassicSky();
}

}  // namespace zg
