#pragma once

#include "drawing.h"

namespace corvena::publisher::pictures {

/// Chooses a motif's scene, its light and its variation. Consecutive seeds, from 0 up, never share their
/// light, nor their scene if the motif has several. An unknown motif gives a landscape.
[[nodiscard]] Drawing scene(const QString& motif, int seed);

} // namespace corvena::publisher::pictures
