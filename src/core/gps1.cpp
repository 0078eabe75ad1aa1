/*
 * Keeps the last position as text in the shared `MyData`, and derives distances from it. Location
 * events set or clear it; `fillPlaceholder` marks a position that is still to come, and `lastFix`
 * hides that marker from callers. The free functions write positions as text and build the link
 * for directions.
 */
#include "core/gps1.h"

#include "core/text_rules.h"
#include "platform/platform.h"

namespace corvena {
namespace {

/// A real fix always has four decimals, so it never equals this.
PositionText placeholder() {
    return {"0", "0"};
}

Alert locationAlert(int errorCode, int langID) {
    if (errorCode == LocationEvent::unavailable)
        return {"GPS Location Error", "Current location tracking is not available on this device", "OK"};
    if (errorCode == LocationEvent::unknown)
        return {"GPS Location Error", "Current location is unknown", "OK"};
    // Error codes other than the two above get the prompt in the user's language.
    return {MyData::locationMsg.title[langID], MyData::locationMsg.prompt[langID], "OK"};
}

} // namespace

Subscription Gps1::listen() {
    return platform_.location.listen([this](const LocationEvent& event) { locationHandler(event); });
}

void Gps1::locationHandler(const LocationEvent& event) {
    mydata_.gpsOn = !event.errorCode;
    if (event.errorCode) {
        platform_.alerts.show(locationAlert(*event.errorCode, mydata_.langID));
        mydata_.gpsInfo.reset();
    } else {
        // A latitude of 0 becomes "0.0000", which still differs from the placeholder's "0";
        // 39.56789 becomes "39.5679".
        mydata_.gpsInfo = {QString::number(event.latitude, 'f', 4), QString::number(event.longitude, 'f', 4)};
    }
}

void Gps1::fillPlaceholder() {
    if (mydata_.gpsOn && !mydata_.gpsInfo)
        mydata_.gpsInfo = placeholder();
}

std::optional<PositionText> Gps1::lastFix() const {
    // An empty `gpsInfo` is unequal to the placeholder and is passed on as empty.
    return mydata_.gpsInfo == placeholder() ? std::nullopt : mydata_.gpsInfo;
}

std::optional<double> Gps1::distanceTo(std::optional<Position> place) const {
    const auto fix = lastFix();
    if (!fix || !place)
        return std::nullopt;
    // The fix is read back from its text, so it has four decimals; one step of the last is about
    // 11 metres of latitude.
    return sphericalDistanceBetween({fix->latitude.toDouble(), fix->longitude.toDouble()}, *place);
}

QString directionsLink(const QString& mapService, const std::optional<PositionText>& origin,
                       const PositionText& destination) {
    // Without an origin this part is empty and two slashes meet, as in "maps/dir//39.5,2.6".
    const QString from = origin ? origin->latitude + ",+" + origin->longitude + QString(21, u'+') : QString();
    return mapService + "maps/dir/" + from + u'/' + destination.latitude + u',' + destination.longitude;
}

PositionText positionText(Position position) {
    return {numberText(position.latitude), numberText(position.longitude)};
}

} // namespace corvena
