#pragma once

#include <QString>

#include <optional>

namespace corvena {

/// In decimal degrees.
struct Position {
    double latitude;
    double longitude;
};

/// A position only where both halves are there.
[[nodiscard]] inline std::optional<Position> positionOf(std::optional<double> lat,
                                                        std::optional<double> lon) {
    return lat && lon ? std::optional(Position{*lat, *lon}) : std::nullopt;
}

/// The great-circle distance in metres, by the haversine formula.
[[nodiscard]] double sphericalDistanceBetween(Position from, Position to);

/// The kilometres, to two decimals, that a list shows and sorts by.
[[nodiscard]] double listKilometres(double metres);

/// As in a list: "2.5 km", with a decimal comma in every language but English.
[[nodiscard]] QString distanceText(double kilometres, int langID);

/// As in the location chooser: "at 2.50 km", or "unknown distance".
[[nodiscard]] QString convertDistance(std::optional<double> metres, int langID);

} // namespace corvena
