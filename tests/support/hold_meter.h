#pragma once

#include "drive/hold_meter.h"

namespace corvena {

/// How many times longer the same work holds the event loop in this build than in the optimised one. The
/// sanitizers, which are built without optimisation, make it two to three times slower, and the hostile
/// journeys' holds vary most there; the bound keeps the benchmark's figure for the optimised build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double buildSlowdown = 3;
#else
inline constexpr double buildSlowdown = 1;
#endif

/// The bound that the benchmark holds the app to on the way through a long listing, in this build.
inline constexpr HoldMeter::Millis longestHold{50 * buildSlowdown};

} // namespace corvena
