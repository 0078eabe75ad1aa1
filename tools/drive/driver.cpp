/*
 * Joins the running app to the pilot, records what it reports to the outside and adds steps that
 * no finger could make, such as a new location or a lost connection. Each of those steps settles
 * before it returns, so its effects are in place when the state is read.
 */
#include "drive/driver.h"

namespace corvena {
namespace {

Options driven(Options options) {
    options.host.driven = true;
    return options;
}

} // namespace

Driver::Driver(const Options& options, const Settings& settings)
    : DrivenApplication{{driven(options), settings}}, Pilot(application.platform, options.host.time) {
    Platform& platform = application.platform;
    // The callbacks write to members of this object. watches_ is declared last and so destroyed
    // first, before those members and the application.
    watches_.push_back(
        platform.analytics.logged.listen([this](const AnalyticsEvent& event) { events.push_back(event); }));
    watches_.push_back(
        platform.launcher.opened.listen([this](const QString& address) { opened.append(address); }));
    watches_.push_back(platform.device.exitRequested.listen([this] { exitRequested = true; }));
}

void Driver::open(const QString& scene) {
    application.platform.scenes.gotoScene(scene, Effect::CrossFade);
    settle();
}

void Driver::sendLocation(const LocationEvent& event) {
    application.platform.location.simulate(event);
    settle();
}

void Driver::setConnection(Connection connection) {
    application.platform.device.simulateConnection(connection);
    settle();
}

void Driver::resume() {
    application.platform.device.resumed.send();
    settle();
}

void Driver::rotate() {
    application.platform.device.rotated.send();
    settle();
}

} // namespace corvena
