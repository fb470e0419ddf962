#include "astro/house_placement.h"

#include <array>
#include <cmath>
#include <utility>

namespace zg {
namespace {

constexpr std::array<std::pair<char, std::string_view>, 7> SYSTEM_NAMES = {{
    {'P', "Placidus"},
    {'K', "Koch"},
    {'O', "Porphyry"},
    {'R', "Regiomontanus"},
    {'C', "Campanus"},
    {'E', "equal"},
    {'W', "whole sign"},
}};

// How far forward on the ecliptic "to" lies from "from", [0, 360).
double ForwardArc(double from, double to) {
  const double arc = std::fmod(to - from, 360.0);
  return arc < 0 ? arc + 360.0 : arc;
}

}  // namespace

int HouseOf(const Houses& houses, double longitude) {
  for (int house = 1; house <= HOUSE_COUNT; ++house) {
    const double cusp = houses.cusps[house];
    const double next = houses.cusps[house % HOUSE_COUNT + 1];
    // A house spans from its cusp forward to the next one, across 0 Aries if need be.
    if (ForwardArc(cusp, longitude) < ForwardArc(cusp, next)) return house;
  }
  return HOUSE_COUNT;  // cusps that coincide leave no house wider than nothing
}

std::string_view HouseSystemName(char system) {
  for (const auto& [letter, name] : SYSTEM_NAMES) {
    if (letter == system) return name;
  }
  return "unnamed";
}

}  // namespace zg
