/*
 * Shows the kind of connection, found once at load, together with the reachability details that
 * the device reports. The details live in slots that start as placeholders; showStatus refills
 * them and rewrites the box, and report joins whatever they hold at that moment.
 */
#include "legacy/network_information.h"

namespace corvena {
namespace {

QString connectionLine(Connection connection) {
    if (connection == Connection::None)
        return "no network connection";
    // Whatever is neither None nor Mobile is shown as wifi.
    return connection == Connection::Mobile ? "Device connected via G3" : "Device connected via wifi";
}

QString flagSlot(const QString& label, bool flag) {
    return label + (flag ? "true" : "false");
}

} // namespace

NetworkInformation::NetworkInformation(App& app, Visit& visit) : DiagnosticModule(app, visit) {
    Device& device = app.platform.device;
    // The alert doesn't end the loading: the listener and the box are still set up behind it.
    if (connection_ == Connection::None) {
        const Action onCloseApp = [&device] { device.requestExit(); };
        app.platform.alerts.show({mydata.msg1, mydata.msg2, "Exit", onCloseApp});
    }
    if (device.reportsConnectionChanges())
        visit.keep(listenToHost(device, app.settings.probe,
                                [this](const NetworkStatus& status) { showStatus(status); }));
    else
        addressSlot_ = "network reachability not supported on this platform";
    // A status that arrives before this timer has already filled the slots, so the first caption
    // includes it.
    visit.after(500ms, [this] {
        box_ = addInfoBox("sysinfo2", "Info about your network:" + report(), MyData::fontSize1);
    });
    lowDrum.play(app);
}

void NetworkInformation::newView() {
    addCaptions("Network INFO", mydata.appVer);
    onBackdropTouch({.onRelease = [this](const Touch& touch) {
        // A plain tap leads back too, as its travel is near 0. Only a move of more than 150 to the
        // left is ignored.
        if (touch.travel().x() >= -150)
            changeScene(mydata.lastPage, "moveFromLeft");
    }});
}

// Replaces the address and all six flags at once. The connection line keeps the value from load.
void NetworkInformation::showStatus(const NetworkStatus& status) {
    addressSlot_ = "address" + status.address;
    flagSlots_ = {flagSlot("isConnectionRequired", status.isConnectionRequired),
                  flagSlot("isConnectionOnDemand", status.isConnectionOnDemand),
                  flagSlot("IsInteractionRequired", status.isInteractionRequired),
                  flagSlot("IsReachableViaCellular", status.isReachableViaCellular),
                  flagSlot("IsReachableViaWiFi", status.isReachableViaWiFi),
                  flagSlot("isReachable", status.isReachable)};
    box_.setCaption("Information about your network:|" + report());
    box_.fitAbove(body().bottom());
}

QString NetworkInformation::report() const {
    return (QStringList{addressSlot_, connectionLine(connection_)} + flagSlots_).join(u'|');
}

} // namespace corvena
