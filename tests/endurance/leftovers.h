#pragma once

#include "drive/driver.h"

namespace corvena {

/// Names each kind of timer, listener and item that has outlived its scene. To tell those from the current
/// scene's own, it steps onto an empty scene, where nothing at all may be left, and back again.
[[nodiscard]] QStringList findLeftovers(Driver& driver);

} // namespace corvena
