/*
 * Passes fixes and errors, from the system's source or simulated, to the listeners through one
 * signal. The source is made by the first `listen` that needs it, and is stopped but kept when the
 * last subscription ends. An event held in `greeting_` goes to each new listener shortly after it
 * registers.
 */
#include "platform/location.h"

#include <QGeoPositionInfoSource>

namespace corvena {
namespace {

constexpr Millis greetingDelay = 50ms;

} // namespace

Location::Location(Clock& clock, std::optional<LocationEvent> simulated)
    : timers_(clock), usesSystem_(!simulated), greeting_(simulated) {}

Location::~Location() = default;

Subscription Location::listen(Listener listener) {
    const auto registration = std::make_shared<Subscription>(events_.listen(listener));
    if (usesSystem_)
        startSystemService();
    // `greeting_` is read when the timer fires, so a listener whose own call found no source still
    // hears `unavailable`.
    const Timer greeting = timers_.after(greetingDelay, [this, listener = std::move(listener)] {
        if (greeting_)
            listener(*greeting_);
    });
    return Subscription([this, registration, greeting] {
        greeting.cancel();
        *registration = {};
        // The registration has to end first, or the last listener would still be counted and the
        // source run on.
        if (source_ && listenerCount() == 0)
            source_->stopUpdates();
    });
}

void Location::simulate(const LocationEvent& event) {
    usesSystem_ = false;
    // Destroying the source also drops its queued fixes, which would otherwise arrive after the
    // simulated event.
    source_.reset();
    // Tests whether a code is set, not its value: `switchedOff` is 0 and still an error.
    greeting_ = event.errorCode ? std::nullopt : std::optional(event);
    events_.send(event);
}

void Location::startSystemService() {
    if (!source_) {
        source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        if (!source_) {
            usesSystem_ = false;
            greeting_ = {.errorCode = LocationEvent::unavailable};
            return;
        }
        // Queued, because a source may answer from within startUpdates().
        QObject::connect(
            source_.get(), &QGeoPositionInfoSource::positionUpdated, source_.get(),
            [this](const QGeoPositionInfo& fix) {
                events_.send(
                    {.latitude = fix.coordinate().latitude(), .longitude = fix.coordinate().longitude()});
            },
            Qt::QueuedConnection);
        QObject::connect(
            source_.get(), &QGeoPositionInfoSource::errorOccurred, source_.get(),
            [this](QGeoPositionInfoSource::Error error) {
                const bool off = error == QGeoPositionInfoSource::AccessError ||
                                 error == QGeoPositionInfoSource::ClosedError;
                events_.send({.errorCode = off ? LocationEvent::switchedOff : LocationEvent::unknown});
            },
            Qt::QueuedConnection);
    }
    source_->startUpdates();
}

} // namespace corvena
