#pragma once
// The fixed texts of the page of precision astronomical data.  No line reaches
// 80 characters; the longest have 78.
#include <array>
#include <string_view>

namespace zg {

// 53 characters; the person's name follows as a separate item.
inline constexpr std::string_view DATA_HEADING =
    "            TABLE of PRECISION ASTRONOMICAL DATA for ";
// The closing blank parts the label from the day number, since PrintHeading joins the pieces
// without adding a separator.
inline constexpr std::string_view JULIAN_DAY_LABEL = "Your Birthday Is Day Number ";
// Opens with a blank for the same reason; label, number and tail are centred as one line.
inline constexpr std::string_view JULIAN_DAY_TAIL = " On the Julian Calendar";

// PLANET starts in column 5 and ZODIAC in 66, where the names and signs are written. GEOCENTRIC
// starts in 18 and DISTANCE in 43, one past the columns 17 and 42 that hold the numbers' sign
// position.
inline constexpr std::string_view GEOCENTRIC_HEADING =
    "    PLANET       GEOCENTRIC LONGITUDE     DISTANCE FROM EARTH    ZODIAC SIGN";

// The row cells start in columns 9, 23, 37, 51 and 65, and each heading has to sit over its own
// cell. ASCENDING NODE fills columns 65 to 78.
inline constexpr std::array<std::string_view, 2> HELIOCENTRIC_HEADING = {
    "        HELIOCENTRIC  HELIOCENTRIC      ORBITAL       ORBITAL    LONGITUDE OF",
    " PLANET  LONGITUDE      DISTANCE     ECCENTRICITY  INCLINATION  ASCENDING NODE",
};
// The Sun's heliocentric longitude and distance cells: it has none.
inline constexpr std::string_view NOT_APPLICABLE = "  N.A. ";

inline constexpr std::array<std::string_view, 2> UNITS_LINES = {
    "Longitudes Are in Degrees. Distances Are In Astronomical Units",
    "(1 Astronomical Unit = 149.6 Million Kilometers)",
};

inline constexpr std::string_view MOON_PHASE_LABEL = "Phase of Moon On Birthdate: ";
// The angle starts again from 0 after full moon, so 90 follows 360 in the cycle: 45 lies between
// full moon and last quarter, 225 between new moon and first quarter.
inline constexpr std::array<std::string_view, 2> MOON_PHASE_KEY = {
    "New Moon = 180   First Quarter = 270   Full Moon = 360  Last Quarter = 90",
    "Intermediate Values Indicate that Moon Was Between These Phases",
};

// Centred above the note, whose own lines are printed from the left margin.
inline constexpr std::string_view NOTE_HEADING = "* * * *   N O T E   * * * *";
using NoteLines = std::array<std::string_view, 10>;

// The note of the classic theory's page.
inline constexpr NoteLines NOTE_LINES = {
    "Astronomical data is based on reference epoch of 0.5 et January 1900 and then",
    "orbital elements are calculated for epoch of birthdate.  Astronomical results",
    "are generally accurate to about 0.001 degree.  Please note that your Sun sign",
    "(and others) is determined by the actual detailed astronomical calculations.",
    "This result may differ from the traditional assignments of of signs to certain",
    "intervals of days of the year.  These traditional intervals are approximations",
    "only and are used for convenience.  For example those born on March 21 may be",
    "Aries or Pisces depending on the exact astronomical conditions. The Sun sign",
    "is determined by the value of the Sun's geocentric longitude for the ecliptic",
    "of the epoch of birthdate.",
};

// The note of the true sky's page, with the Swiss Ephemeris's files.
inline constexpr NoteLines TRUE_SKY_NOTE_LINES = {
    "Astronomical data are the apparent places given by the Swiss Ephemeris for",
    "the instant of birth shown above, from its files based on NASA JPL's DE431",
    "ephemeris: light-time, aberration and nutation applied, true equinox of date.",
    "The longitudes are accurate to better than 0.0001 degree; the orbital elements",
    "are the osculating ones of that instant.  Please note that your Sun sign (and",
    "others) is determined by the actual detailed astronomical calculations.  This",
    "result may differ from the traditional assignments of signs to certain",
    "intervals of days of the year, which are approximations used for convenience.",
    "For example those born on March 21 may be Aries or Pisces depending on the",
    "exact astronomical conditions and the hour of birth.",
};

// The line after it that names the files: "Files read: sepl_18.se1 for the Sun
// and the planets, semo_18.se1 for the Moon."
inline constexpr std::string_view FILES_LINE_START = "Files read: ";
inline constexpr std::string_view FILES_LINE_PLANETS = " for the Sun and the planets, ";
inline constexpr std::string_view FILES_LINE_MOON = " for the Moon.";

// The note of the true sky's page when the files were missing.
inline constexpr NoteLines ANALYTICAL_SKY_NOTE_LINES = {
    "Astronomical data are the apparent places given by the Swiss Ephemeris for",
    "the instant of birth shown above, from its analytical (Moshier) theory, as",
    "its files were not installed: light-time, aberration and nutation applied,",
    "true equinox of date.  The longitudes are accurate to about 0.001 degree; the",
    "orbital elements are the osculating ones of that instant.  Please note that",
    "your Sun sign (and others) is determined by the actual detailed astronomical",
    "calculations.  This result may differ from the traditional assignments of",
    "signs to certain intervals of days of the year, which are approximations",
    "used for convenience.  For example those born on March 21 may be Aries or",
    "Pisces depending on the exact astronomical conditions and the hour of birth.",
};

}  // namespace zg
