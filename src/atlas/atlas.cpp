/*
 * Copies the towns out of the loaded module into AtlasPlace records, so that callers work with
 * plain strings instead of the module's C pointers. LoadAtlas returns a completely filled atlas or
 * throws. AtlasOnDemand puts that off until Places is first called and keeps the result for later
 * calls.
 */
#include "atlas/atlas.h"

#include "atlas/atlas_module_interface.h"
#include "atlas/name_folding.h"
#include "modules/module_loader.h"

namespace zg {
namespace {

constexpr ModuleKind ATLAS_MODULE = {"atlas module", ZG_ATLAS_MODULE_ENTRY,
                                     ZG_ATLAS_MODULE_VERSION};

class ModuleAtlas : public Atlas {
 public:
  explicit ModuleAtlas(const ZgAtlasModule& module) {
    ZgModuleError error;
    const int count = module.count(&error);
    // A failed count is -1, which as a size would ask reserve for an enormous block, so the error
    // is tested before the number is used.
    ThrowIfFailed<AtlasFailure>(error);
    places_.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
      ZgAtlasPlace place{};
      module.place(index, &place, &error);
      ThrowIfFailed<AtlasFailure>(error);
      places_.push_back({place.name, place.region, place.country, place.countryCode, place.zone,
                         place.latitude, place.longitude, place.population,
                         FoldedName(place.name)});
    }
  }
  const std::vector<AtlasPlace>& Places() const override { return places_; }

 private:
  std::vector<AtlasPlace> places_;
};

}  // namespace

std::unique_ptr<Atlas> LoadAtlas() {
  // The towns are read inside the try as well, so a failure there also names the package; the exit
  // status is kept.
  try {
    const std::string path = ModuleFolder<AtlasFailure>() + "/" + ZENITHGRAM_ATLAS_MODULE;
    return std::make_unique<ModuleAtlas>(
        LoadModuleTable<ZgAtlasModule, AtlasFailure>(path, ATLAS_MODULE));
  } catch (const AtlasFailure& failure) {
    // The module cannot be loaded without the library, which holds the towns.
    throw AtlasFailure(failure.ExitStatus(), std::string(failure.what()) +
                                                 "; the atlas of places comes with the package " +
                                                 ATLAS_PACKAGE + ": sudo apt install " +
                                                 ATLAS_PACKAGE);
  }
}

const std::vector<AtlasPlace>& AtlasOnDemand::Places() const {
  // The lock spans both the test and the loading, so threads asking at once load the atlas once.
  // If loading throws, loaded_ stays null and the next call tries again.
  const std::lock_guard<std::mutex> lock(loading_);
  if (!loaded_) loaded_ = LoadAtlas();
  return loaded_->Places();
}

}  // namespace zg
