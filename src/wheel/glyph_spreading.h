#pragma once
// Places that keep glyphs apart on a circle: each as near the longitude it
// stands for as it can be, none nearer another than a given angle, their order
// round the circle kept, also across 0 degrees.
#include <vector>

namespace zg {

// SpreadAround
//   Given:   angles in degrees, [0, 360), any order; the least separation in
//            degrees, at most 360 divided by the number of angles.
//   Returns: one angle for each, in the same order, [0, 360): no two nearer
//            than the separation round the circle, the sum of the squared moves
//            least among such places that keep the order.
//   Reference: the pool-adjacent-violators solution of least squares under
//            order constraints, after the angles are shifted by their rank times
//            the separation, on the circle cut at its widest empty gap.
std::vector<double> SpreadAround(const std::vector<double>& angles, double separation);

}  // namespace zg
