// The place of birth as `--place` and the place, latitude and longitude columns
// give it: towns of the atlas, coordinates, and what is wrong with either.
#include "batch/birth_place.h"

#include <gtest/gtest.h>

#include "batch/birth_time.h"
#include "support/small_atlas.h"

namespace zg {
namespace {

// The place check works on a request that CheckRequest has already made: it either fills in the
// birth place or takes the request away and adds an error. The time check comes after it on the
// same request, because it looks to the place for the zone of the clock. A small test atlas
// supplies the towns, so the expected matches and population figures depend on its contents.
TEST(BirthPlace, TownsAndCoordinatesAreTakenAndTheRestIsNamed) {
  const testing::SmallAtlas atlas;
  // A town's name comes back with its region and country code, while coordinates leave the name
  // empty. Part of a name is no match: "Ul" is refused and the towns that contain it are only
  // suggested.
  const struct {
    PlaceFields fields;
    const char* name;  // the place's name taken, or the error
    // Zero marks a case that must be refused, so a valid case can't lie on the equator.
    double latitude;
  } cases[] = {
      {{"Ulm", "", ""}, "Ulm, Baden-Wurttemberg, DE", 48.39841},
      {{"Paris, Texas", "", ""}, "Paris, Texas, US", 33.66},
      {{"48.4,9.99", "", ""}, "", 48.4},
      {{"", "-33.87", "151.21"}, "", -33.87},
      {{"Paris", "", ""},
       "place \"Paris\": 2 towns have this name: Paris, \xC3\x8Ele-de-France Region, France "
       "(2,138,551 people); Paris, Texas, United States of America (24,782 people); name one with "
       "its region or country after a comma, such as \"Paris, FR\" or \"Paris, "
       "\xC3\x8Ele-de-France "
       "Region\", or give its coordinates",
       0},
      {{"Ul", "", ""},
       "place \"Ul\": no town of this name in the atlas (towns whose names hold it: Ulm, "
       "Baden-W\xC3\xBCrttemberg, Germany (120,451 people); Neu-Ulm, Bavaria, Germany (51,389 "
       "people)); give its coordinates instead, such as 48.40,9.99 (degrees north and east, "
       "south and west below 0) or 48n24 9e59",
       0},
      {{"95,10", "", ""},
       "place \"95,10\": the latitude must be between -90 and 90 degrees (90S and 90N)",
       0},
      {{"Ulm", "48.4", "9.99"},
       "place \"Ulm\": give the place or its latitude and longitude, not both",
       0},
      {{"", "48.4", ""},
       "latitude and longitude: the longitude is no number of degrees (east; west below 0)",
       0},
  };
  for (const auto& c : cases) {
    // The latitude is in the trace because cases given by separate columns have an empty place.
    SCOPED_TRACE(std::string(c.fields.place) + "|" + std::string(c.fields.latitude));
    CheckedRequest checked = CheckRequest("2010-07-20", "ANN", "full", TRUE_SKY_DATES);
    CheckBirthPlace(c.fields, true, atlas, checked);
    if (c.latitude == 0) {
      // Date, name and kind are valid, so it is the place check that removed the request.
      EXPECT_FALSE(checked.request);
      EXPECT_EQ(checked.errors, std::vector<std::string>{c.name});
      continue;
    }
    ASSERT_TRUE(checked.request) << ::testing::PrintToString(checked.errors);
    ASSERT_TRUE(checked.request->birth.place);
    EXPECT_EQ(checked.request->birth.place->name, c.name);
    EXPECT_EQ(checked.request->birth.place->latitude, c.latitude);
  }
  // Ulm is in the atlas and was taken above; here it is refused only because the sky takes no
  // place.
  CheckedRequest classic = CheckRequest("1955-03-05", "ANN", "full");
  CheckBirthPlace({"Ulm", "", ""}, false, atlas, classic);
  EXPECT_EQ(classic.errors, std::vector<std::string>{
                                "place \"Ulm\": a place of birth needs --sky true; the classic "
                                "theory is defined at 0 h UT of the date"});
}

// A town gives the zone of its clock; coordinates give none, and the time is UT.
TEST(BirthPlace, ATownsZoneReadsTheClockTime) {
  const testing::SmallAtlas atlas;
  CheckedRequest town = CheckRequest("2010-07-20", "ANN", "full", TRUE_SKY_DATES);
  // This has to come before the time check: the zone field there is empty, and the town's zone is
  // what turns 14:30 into UT.
  CheckBirthPlace({"Ulm", "", ""}, true, atlas, town);
  CheckBirthTime({"14:30", ""}, true, town);
  ASSERT_TRUE(town.request);
  EXPECT_EQ(town.request->birth.time->abbreviation, "CEST");
  // In July the town's clock is two hours ahead of UT, so 14:30 becomes 12:30, or 45,000 seconds.
  EXPECT_EQ(SecondsFromMidnightUt(*town.request->birth.time), 12 * 3600 + 30 * 60);

  CheckedRequest coordinates = CheckRequest("2010-07-20", "ANN", "full", TRUE_SKY_DATES);
  CheckBirthPlace({"48.4,9.99", "", ""}, true, atlas, coordinates);
  CheckBirthTime({"14:30", ""}, true, coordinates);
  ASSERT_TRUE(coordinates.request);
  // With no zone to apply, 14:30 stays as it is: 52,200 seconds.
  EXPECT_EQ(SecondsFromMidnightUt(*coordinates.request->birth.time), 14 * 3600 + 30 * 60);
  // The assumption is reported as a note, not an error, so the request still stands.
  EXPECT_EQ(coordinates.note,
            "time 14:30: taken as UT, since coordinates name no zone; give the zone of its clock "
            "with --zone (or the zone column), or its offset");
}

}  // namespace
}  // namespace zg
