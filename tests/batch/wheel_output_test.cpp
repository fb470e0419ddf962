#include "batch/wheel_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zg {
namespace {

std::vector<std::string> TextsOf(const WheelDrawing& drawing) {
  std::vector<std::string> texts;
  for (const TextShape& text : drawing.texts) texts.push_back(text.text);
  return texts;
}

// The corner names the place of birth when one was given: the atlas's name of a
// town, or the coordinates as typed.
TEST(HoroscopeWheelTest, TheCornerNamesThePlaceOfBirth) {
  struct Case {
    const char* name;
    BirthPlace place;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"a town",
       {"Ulm, Baden-Wurttemberg, DE", 48.39841, 9.99155, "Europe/Berlin"},
       "Ulm, Baden-Wurttemberg, DE"},
      {"coordinates", {"", -33.87, -70.5, ""}, "33.8700S 70.5000W"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Horoscope horoscope;
    horoscope.birth = {
        2010, 7, 20, "ANNA", BirthTime{14 * 60 + 30, 2 * 3600, "Europe/Berlin", "CEST"}, c.place};
    horoscope.ephemeris.sky = SkyKind::SWISS_EPHEMERIS_FILES;
    const std::vector<std::string> texts = TextsOf(HoroscopeWheel(horoscope, "true"));
    EXPECT_THAT(texts, ::testing::Contains(c.line));
    // Without the place the same wheel has that one line less.
    horoscope.birth.place.reset();
    EXPECT_EQ(TextsOf(HoroscopeWheel(horoscope, "true")).size() + 1, texts.size());
  }
}

}  // namespace
}  // namespace zg
