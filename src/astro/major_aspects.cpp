#include "astro/major_aspects.h"

#include <cmath>

#include "astro/daily_motion.h"

namespace zg {
namespace {

bool IsLuminary(BodyIndex body) { return body == SUN || body == MOON; }

}  // namespace

const AspectRule* AspectRuleFor(double separation, bool luminary) {
  for (const AspectRule& rule : ASPECT_RULES) {
    // The widest orbs are far narrower than half the gap between two angles,
    // so at most one rule matches.
    if (std::fabs(separation - rule.angle) <= (luminary ? rule.luminaryOrb : rule.orb)) {
      return &rule;
    }
  }
  return nullptr;
}

bool IsApplying(double separation, double angle, double fromLongitude, double toLongitude,
                double fromMotion, double toMotion) {
  const double offset = separation - angle;
  if (offset == 0) return false;
  // The separation is the size of the signed step from one body to the other:
  // it grows as the step does when the step is positive, and shrinks when not.
  const double step = LongitudeStep(fromLongitude, toLongitude);
  const double widening = (step < 0 ? -1.0 : 1.0) * (toMotion - fromMotion);
  // The orb shrinks when the separation moves towards the exact angle.
  return offset > 0 ? widening < 0 : widening > 0;
}

std::vector<Aspect> MajorAspects(const Ephemeris& eph,
                                 const std::array<BodyIndex, BODY_COUNT>& order) {
  std::vector<Aspect> aspects;
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      const Body& first = eph.bodies[order[i]];
      const Body& second = eph.bodies[order[j]];
      const double separation = std::fabs(LongitudeStep(first.geoLongitude, second.geoLongitude));
      const bool luminary = IsLuminary(order[i]) || IsLuminary(order[j]);
      const AspectRule* rule = AspectRuleFor(separation, luminary);
      if (rule == nullptr) continue;
      aspects.push_back({order[i], order[j], rule, separation, std::fabs(separation - rule->angle),
                         luminary ? rule->luminaryOrb : rule->orb,
                         IsApplying(separation, rule->angle, first.geoLongitude,
                                    second.geoLongitude, first.dailyMotion, second.dailyMotion)});
    }
  }
  return aspects;
}

}  // namespace zg
