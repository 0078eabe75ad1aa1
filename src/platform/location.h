#pragma once

#include "platform/signals.h"
#include "platform/timers.h"

#include <optional>

class QGeoPositionInfoSource;

namespace corvena {

/// A fix in decimal degrees, or the reason why there is none.
struct LocationEvent {
    static constexpr int switchedOff = 0;
    static constexpr int unavailable = -2;
    static constexpr int unknown = -3;

    std::optional<int> errorCode;
    double latitude = 0;
    double longitude = 0;
};

/// The device's location service. It runs only while somebody listens.
class Location {
public:
    using Listener = std::function<void(const LocationEvent&)>;

    /// A `simulated` event takes the place of the system's service: each new listener is sent it.
    Location(Clock& clock, std::optional<LocationEvent> simulated);
    ~Location();

    Subscription listen(Listener listener);

    /// Sends the event to the present listeners. Later ones are sent it too if it is a fix.
    void simulate(const LocationEvent& event);

    [[nodiscard]] int listenerCount() const { return events_.listenerCount(); }

private:
    void startSystemService();

    Timers timers_;
    Signal<const LocationEvent&> events_;
    bool usesSystem_;
    std::optional<LocationEvent> greeting_;
    std::unique_ptr<QGeoPositionInfoSource> source_;
};

} // namespace corvena
