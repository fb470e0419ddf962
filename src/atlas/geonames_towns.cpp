/*
 * Reads the library's towns one by one by index and copies each into a GeonamesTown of its own.
 * The result can be shorter than the library's count, since an index without a town is skipped.
 */
#include "atlas/geonames_towns.h"

#include <geonames.h>

#include <stdexcept>

namespace zg {
namespace {

// A std::string must not be built from a null pointer, so an absent text becomes an empty one.
std::string Text(const gchar* text) { return text != nullptr ? text : ""; }

}  // namespace

std::vector<GeonamesTown> ReadGeonamesTowns() {
  const gint count = geonames_get_n_cities();
  if (count <= 0) throw std::runtime_error("the atlas of libgeonames0 holds no towns");
  std::vector<GeonamesTown> towns;
  towns.reserve(static_cast<std::size_t>(count));
  for (gint index = 0; index < count; ++index) {
    GeonamesCity* city = geonames_get_city(index);
    if (city == nullptr) continue;
    towns.push_back({Text(geonames_city_get_name(city)), Text(geonames_city_get_state(city)),
                     Text(geonames_city_get_country(city)),
                     Text(geonames_city_get_country_code(city)),
                     Text(geonames_city_get_timezone(city)), geonames_city_get_latitude(city),
                     geonames_city_get_longitude(city), geonames_city_get_population(city)});
    // Freed only now, after push_back has copied the texts out of the city.
    geonames_city_free(city);
  }
  return towns;
}

}  // namespace zg
