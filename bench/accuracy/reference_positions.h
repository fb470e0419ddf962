#pragma once
// Where the Sun, the Moon and the planets Mercury to Neptune really were, from the
// IAU's standard routines (ERFA): the reference the program's longitudes are
// measured against.
#include <array>
#include <optional>

#include "astro/ephemeris.h"

namespace zg {

// Whether a planet's longitude is taken at the instant of observation
// (geometric, as a theory of mean elements gives it) or where the planet was when
// the light now arriving left it.  The Sun and the Moon are always geometric: the
// Sun does not move in the heliocentric frame, and the Moon's 1.3 light-seconds
// are below the reference's own error.
enum class LightTime { GEOMETRIC, CORRECTED };

struct ReferenceSky {
  // Geocentric ecliptic longitude in degrees, [0, 360), referred to the mean
  // ecliptic and equinox of date, in BodyIndex order; empty for entry 0 and for
  // every body without a reference model (Pluto).
  std::array<std::optional<double>, BODY_COUNT + 1> longitude{};
};

// HasReference: whether ERFA models the body: all of them but Pluto, which
// eraPlan94 (Mercury to Neptune) does not cover.
bool HasReference(BodyIndex body);

// ReferenceSkyAt
//   Given:   a Julian date in TT (1900 to 2100, the span of eraEpv00), and the
//            light-time choice for the planets.
//   Returns: the Sun from the Earth of eraEpv00, the Moon from eraMoon98, Mercury
//            to Neptune from eraPlan94 less the Earth, each rotated from the ICRS
//            axes to the mean ecliptic and equinox of date (eraEcm06: frame bias
//            and IAU 2006 precession; no nutation, no aberration).
//   Throws:  std::runtime_error when a routine reports the date outside its span.
ReferenceSky ReferenceSkyAt(double julianDateTt, LightTime lightTime);

// ApparentReferenceSkyAt
//   Given:   a Julian date in TT (1900 to 2100).
//   Returns: the apparent places on the ecliptic and true equinox of date, the
//            quantity the true sky prints: each planet where its light left it
//            (light-time), then aberrated by the Earth's barycentric velocity
//            (eraAb), rotated to the mean ecliptic of date (eraEcm06) and moved by
//            the nutation in longitude (eraNut06a); the Sun likewise without
//            light-time; the Moon where its light left it, with the nutation and
//            without the annual aberration, which the Earth shares with it.
//            Light's deflection by the Sun (below 0.0005 degree away from its
//            disc) is left out.
//   Throws:  std::runtime_error when a routine reports the date outside its span.
ReferenceSky ApparentReferenceSkyAt(double julianDateTt);

}  // namespace zg
