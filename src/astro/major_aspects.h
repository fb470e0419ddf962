#pragma once
// The major aspects between the bodies: the angles of the signs' own pattern
// (0, 60, 90, 120 and 180 degrees), each within an orb, and whether the pair is
// closing on the exact angle or leaving it.
#include <array>
#include <string_view>
#include <vector>

#include "astro/ephemeris.h"

namespace zg {

enum class AspectKind { CONJUNCTION, SEXTILE, SQUARE, TRINE, OPPOSITION };

// One kind of aspect: its exact angle and the orb it is allowed, wider when the
// Sun or the Moon is one of the pair.
struct AspectRule {
  AspectKind kind;
  std::string_view name;
  double angle;        // degrees
  double orb;          // degrees either side of the angle
  double luminaryOrb;  // the same with the Sun or the Moon in the pair
};

// The default orbs, one row per kind; the manual states the same table.
inline constexpr std::array<AspectRule, 5> ASPECT_RULES = {{
    {AspectKind::CONJUNCTION, "conjunction", 0, 8, 10},
    {AspectKind::SEXTILE, "sextile", 60, 4, 6},
    {AspectKind::SQUARE, "square", 90, 7, 9},
    {AspectKind::TRINE, "trine", 120, 7, 9},
    {AspectKind::OPPOSITION, "opposition", 180, 8, 10},
}};

struct Aspect {
  BodyIndex first;
  BodyIndex second;
  const AspectRule* rule;
  double separation;  // the angle between the two, [0, 180]
  double orb;         // how far the separation is from the exact angle, >= 0
  double allowedOrb;  // the orb the rule allows this pair
  bool applying;      // the orb shrinks; otherwise separating
};

// AspectBetween
//   Given:   two bodies' longitudes (degrees, [0, 360]) and daily motions
//            (degrees a day), and whether either is the Sun or the Moon.
//   Returns: the rule the pair is within the orb of (an orb equal to the allowed
//            one counts), or nullptr.  Applying when the relative motion brings
//            the separation nearer the exact angle; an exact aspect, or a pair
//            without relative motion, is separating.
//   Reference: the aspects and orbs of the astrological tradition (Ptolemy's
//            five), with the orbs of the table above.
const AspectRule* AspectRuleFor(double separation, bool luminary);
bool IsApplying(double separation, double angle, double fromLongitude, double toLongitude,
                double fromMotion, double toMotion);

// Every pair of the ten bodies in the given order that is in a major aspect,
// the pairs taken as (order[0], order[1]), (order[0], order[2]), ...; the
// ephemeris must have its daily motions.
std::vector<Aspect> MajorAspects(const Ephemeris& eph,
                                 const std::array<BodyIndex, BODY_COUNT>& order);

}  // namespace zg
