#pragma once
// The local mean time of a place: the clock set by the Sun's mean passage over
// the place's own meridian, as towns kept it before their zones kept standard time.

namespace zg {

// The clock's lead on UT at a longitude (degrees east): four minutes of time a
// degree, to the whole second.
int LocalMeanTimeOffset(double longitude);

}  // namespace zg
