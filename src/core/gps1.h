#pragma once

#include "core/distance.h"
#include "core/mydata.h"
#include "platform/lifetime.h"

namespace corvena {

class Platform;
struct LocationEvent;

/// Keeps the device's last position in `mydata`, and measures and routes from it.
class Gps1 {
public:
    Gps1(Platform& platform, MyData& mydata) : platform_(platform), mydata_(mydata) {}

    /// Registers `locationHandler` for the device's location events.
    Subscription listen();
    void locationHandler(const LocationEvent& event);

    /// While location is on and no fix has come, puts "0", "0" into `gpsInfo`.
    void fillPlaceholder();
    /// The last real fix, which the placeholder is not.
    [[nodiscard]] std::optional<PositionText> lastFix() const;

    /// Metres from the last real fix; nothing without one or without a place.
    [[nodiscard]] std::optional<double> distanceTo(std::optional<Position> place) const;

private:
    Platform& platform_;
    MyData& mydata_;
};

/// A route on the web-map service. Without an origin the service is left to find one.
[[nodiscard]] QString directionsLink(const QString& mapService, const std::optional<PositionText>& origin,
                                     const PositionText& destination);

[[nodiscard]] PositionText positionText(Position position);

} // namespace corvena
