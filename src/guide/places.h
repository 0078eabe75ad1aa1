#pragma once

#include "core/distance.h"

#include <span>

namespace corvena {

/// A place that the web map can be centred on.
struct MapPlace {
    const char* name;
    Position position;
    int zoom;
};

/// None for any code but those of the two islands.
[[nodiscard]] std::span<const MapPlace> placesOf(int provincia);

[[nodiscard]] QString mapAddress(const QString& mapService, const MapPlace& place);

} // namespace corvena
