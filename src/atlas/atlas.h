#pragma once
// The offline atlas: towns with their coordinates, country and time zone.  The
// program reads it through this interface; the real one is the atlas module,
// loaded only when a place is named, and tests give towns of their own.
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace zg {

struct AtlasPlace {
  std::string name;         // UTF-8, "Ulm"
  std::string region;       // "Baden-Württemberg"; may be empty
  std::string country;      // "Germany"
  std::string countryCode;  // "DE"
  std::string zone;         // "Europe/Berlin"
  double latitude = 0;      // degrees north
  double longitude = 0;     // degrees east
  unsigned long population = 0;
  // The name folded as searches compare it, made once when the atlas is read;
  // empty: folded at each search.
  std::string foldedName;
};

class Atlas {
 public:
  virtual ~Atlas() = default;
  // Every town of the atlas.
  virtual const std::vector<AtlasPlace>& Places() const = 0;
};

// A failure of the atlas with the exit status it ends the program with (1: the
// module or its data is missing, and the message names the package).
class AtlasFailure : public std::runtime_error {
 public:
  AtlasFailure(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int ExitStatus() const { return status_; }

 private:
  int status_;
};

// The atlas module from the program's module folder, its towns read.  Throws
// AtlasFailure.
std::unique_ptr<Atlas> LoadAtlas();

// The atlas module loaded when its towns are first asked for, so that a run
// given coordinates alone never maps it; the threads that check a batch's rows
// ask at once.  Throws AtlasFailure then.
class AtlasOnDemand : public Atlas {
 public:
  const std::vector<AtlasPlace>& Places() const override;

 private:
  mutable std::mutex loading_;
  mutable std::unique_ptr<Atlas> loaded_;
};

// The package that brings the atlas's library and data.
inline constexpr const char* ATLAS_PACKAGE = "libgeonames0";

}  // namespace zg
