#pragma once

#include "patterns/page.h"

namespace corvena {

struct NearMeSpec {
    /// Shows the words and the switch even while location is off, instead of the prompt to turn it on.
    bool ignoresLocation = false;
    /// Called once the switch's new state is in `nearMe`.
    Action onTurn;
};

/// The row along the bottom edge with the switch that sorts lists by distance.
void createNearMeButton(const PagePart& page, const NearMeSpec& spec = {});

/// How a list with distances begins: it listens while location is on, and without any fix turns location off.
Subscription prepareForDistances(const PagePart& page);

} // namespace corvena
