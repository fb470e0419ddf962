// Places as people give them: coordinates in two forms, and towns by their whole
// name, qualified by region or country, found in a small atlas of the towns that
// make the cases.
#include "atlas/place_search.h"

#include <gtest/gtest.h>

#include "atlas/coordinates.h"
#include "atlas/name_folding.h"
#include "support/small_atlas.h"

namespace zg {
namespace {

// Each row is one query run against the same atlas, with both result lists compared in full, order
// included. In these rows a query fills one list or neither: a whole name gives matches, a part of
// a name gives suggestions, and "Paris, DE" gives nothing because the qualifier rules out both
// towns called Paris.
TEST(PlaceSearchTest, ATownIsFoundByItsWholeNameAndItsRegionOrCountry) {
  const testing::SmallAtlas atlas;
  const struct {
    const char* given;
    std::vector<std::string> found;  // "name, code" of the matches, in order
    // A part may sit inside the name as well as at its start: "Ul" suggests Ulm first and then
    // Neu-Ulm.
    std::vector<std::string> suggested;
  } cases[] = {
      {"Ulm", {"Ulm, DE"}, {}},  // not Neu-Ulm, whose name only holds it
      {"  ulm ", {"Ulm, DE"}, {}},
      {"neu ulm", {"Neu-Ulm, DE"}, {}},
      {"Zurich", {"Z\xC3\xBCrich, CH"}, {}},
      {"Paris", {"Paris, FR", "Paris, US"}, {}},  // the most populous first
      {"Paris, FR", {"Paris, FR"}, {}},
      {"paris, france", {"Paris, FR"}, {}},
      {"Paris, Texas", {"Paris, US"}, {}},
      {"Paris, Texas, US", {"Paris, US"}, {}},
      {"Paris, Ile-de-France Region", {"Paris, FR"}, {}},
      {"Paris, DE", {}, {}},
      {"Springfield, US", {"Springfield, US", "Springfield, US"}, {}},
      {"Spring", {}, {"Springfield, US", "Springfield, US"}},
      {"Ul", {}, {"Ulm, DE", "Neu-Ulm, DE"}},
      {"Atlantis", {}, {}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    // Names the query in a failure message, since the checks below are shared by all rows.
    SCOPED_TRACE(c.given);
    const PlaceSearch search = SearchPlace(atlas, c.given);
    std::vector<std::string> found;
    std::vector<std::string> suggested;
    for (const AtlasPlace* p : search.matches) found.push_back(p->name + ", " + p->countryCode);
    for (const AtlasPlace* p : search.suggestions) {
      suggested.push_back(p->name + ", " + p->countryCode);
    }
    // The two Springfields turn into equal strings, so that row checks how many are found but not
    // which comes first.
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(suggested, c.suggested);
  }
  // The order checked in the table matters here: index 0 is the French Paris and index 1 the Texan
  // one.
  const PlaceSearch paris = SearchPlace(atlas, "Paris");
  EXPECT_EQ(PlaceListing(*paris.matches[1]),
            "Paris, Texas, United States of America (24,782 people)");
  // The short form keeps the accents of the region and gives the country as its code, where the
  // listing above spells the country out.
  EXPECT_EQ(PlaceName(*paris.matches[0]), "Paris, \xC3\x8Ele-de-France Region, FR");
}

TEST(PlaceSearchTest, NamesFoldCaseAccentsAndHyphens) {
  EXPECT_EQ(FoldedName("Z\xC3\xBCrich"), "zurich");
  // Outer blanks go and the hyphen becomes a space, so "neu ulm" and "Neu-Ulm" fold to the same
  // key.
  EXPECT_EQ(FoldedName(" Neu-Ulm "), "neu ulm");
  // The d is written as \x64 because a plain d is a hex digit and would be read as part of the
  // escape before it.
  EXPECT_EQ(FoldedName("\xC5\x81\xC3\xB3\x64\xC5\xBA"), "lodz");  // Łódź
  EXPECT_EQ(FoldedName("Krak\xC3\xB3w"), "krakow");
  EXPECT_EQ(FoldedName("S\xC3\xA3o Paulo"), "sao paulo");
  EXPECT_EQ(FoldedName("\xE5\x8C\x97\xE4\xBA\xAC"), "\xE5\x8C\x97\xE4\xBA\xAC");  // kept as it is
  // Unlike the folded form, this keeps capitals and hyphens and only strips the accents.
  EXPECT_EQ(BaseLetters("\xC3\x8Ele-de-France, Z\xC3\xBCrich"), "Ile-de-France, Zurich");
  // A character without a base letter becomes a single question mark, though it takes three bytes
  // in UTF-8.
  EXPECT_EQ(BaseLetters("\xC5\x81\xC3\xB3\x64\xC5\xBA \xE5\x8C\x97"), "Lodz ?");
}

// South and west come out negative, and minutes count as sixtieths: "33s52" is -(33 + 52/60),
// about -33.867. The limits themselves are accepted, as "90n 180w" shows, while 60 minutes is
// refused.
TEST(CoordinatesTest, TakesDecimalDegreesAndHemisphereLetters) {
  const struct {
    const char* given;
    double latitude, longitude;
    const char* problem;  // empty: taken
  } cases[] = {
      {"48.4,9.99", 48.4, 9.99, ""},
      {"48.4, 9.99", 48.4, 9.99, ""},
      {"48.4 9.99", 48.4, 9.99, ""},
      {"-33.87,151.21", -33.87, 151.21, ""},
      {"+40.7,-74.0", 40.7, -74.0, ""},
      {"48n24 9e59", 48.4, 9 + 59 / 60.0, ""},
      {"48N24 9E59", 48.4, 9 + 59 / 60.0, ""},
      {"33s52 151e13", -(33 + 52 / 60.0), 151 + 13 / 60.0, ""},
      {"40n42.8 74w0.4", 40 + 42.8 / 60, -(74 + 0.4 / 60), ""},
      {"90n 180w", 90, -180, ""},
      {"90.5,10", 0, 0, "the latitude must be between -90 and 90 degrees (90S and 90N)"},
      {"10,180.5", 0, 0, "the longitude must be between -180 and 180 degrees (180W and 180E)"},
      {"48n60 9e59", 0, 0, "the minutes of 48n60 must be below 60"},
      {"48.4", 0, 0,
       "coordinates are given as 48.4,9.99 (degrees north and east, south and west "
       "below 0) or 48n24 9e59 (degrees, n or s, e or w, minutes)"},
      {"48n24 9.99", 0, 0,
       "coordinates are given as 48.4,9.99 (degrees north and east, south and "
       "west below 0) or 48n24 9e59 (degrees, n or s, e or w, minutes)"},
      {"9e59 48n24", 0, 0,
       "coordinates are given as 48.4,9.99 (degrees north and east, south and "
       "west below 0) or 48n24 9e59 (degrees, n or s, e or w, minutes)"},
      {"1,2,3", 0, 0,
       "coordinates are given as 48.4,9.99 (degrees north and east, south and west "
       "below 0) or 48n24 9e59 (degrees, n or s, e or w, minutes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const ParsedCoordinates parsed = ParseCoordinates(c.given);
    EXPECT_EQ(parsed.problem, c.problem);
    // A refused row must carry no coordinates at all; its zeros in the table are fillers and are
    // not compared.
    if (*c.problem != '\0') {
      EXPECT_FALSE(parsed.coordinates);
      continue;
    }
    // Stops the test here, because the next lines dereference the optional.
    ASSERT_TRUE(parsed.coordinates);
    // The tolerance absorbs rounding, as fractions such as 59/60 have no exact binary value.
    EXPECT_NEAR(parsed.coordinates->latitude, c.latitude, 1e-12);
    EXPECT_NEAR(parsed.coordinates->longitude, c.longitude, 1e-12);
  }
  // A leading blank or minus sign must not hide that the text starts as a number.
  EXPECT_TRUE(LooksLikeCoordinates(" 48.4,9.99"));
  EXPECT_TRUE(LooksLikeCoordinates("-33,151"));
  EXPECT_FALSE(LooksLikeCoordinates("Ulm"));
}

}  // namespace
}  // namespace zg
