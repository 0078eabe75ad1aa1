/*
 * Holds what the detail pages share: the connection check, the ways out and the transport buttons.
 * Back and home set their notes in `mydata` and then both end in `leaveFor`, while
 * `openDirections` fills its fields and changes scene at once.
 */
#include "patterns/detail_page.h"

namespace corvena {

void DetailPage::checkConnection() {
    if (app.fuse1.checkNetworkStatus() == Connection::None)
        app.fuse1.createAlertBox2();
}

void DetailPage::logStay(const AnalyticsEvent& event) {
    // Runs on the page's own timers rather than the visit's, so the `stopWork` in `leaveFor`
    // doesn't drop a log that is still due.
    whileShown_.after(4000ms, [this, event] { logEvent(event.name, event.params); });
}

void DetailPage::leaveByBack(const QString& name) {
    mydata.lkLocal = true;
    mydata.pixKeep = true;
    leaveFor(name, Effect::CrossFade);
}

void DetailPage::leaveByHome(Effect effect) {
    mydata.lkLocal = false;
    leaveFor(scene::mainMenu, effect);
}

void DetailPage::leaveFor(const QString& name, Effect effect) {
    // Has to come before the timer below is set, since that timer belongs to the same visit whose
    // work is stopped here.
    visit.stopWork();
    // No further touch may start work or put the leaving off.
    visit.layer().setEnabled(false);
    visit.after(600ms, opens(name, effect));
}

void DetailPage::openDirections(const PositionText& destination, const QString& thisScene) {
    mydata.webFind = directionsLink(app.settings.mapService, app.gps1.lastFix(), destination);
    mydata.lastScreen = thisScene;
    gotoScene(scene::directionsPage, Effect::CrossFade);
}

// The offsets run from the middle of the page to each button's left edge. The 50-wide buttons
// cover -100 to -50, -26 to 24 and 48 to 98, which leaves gaps of 24.
void addTransportButtons(const PagePart& page, qreal top, Action onLeft, Action onStop, Action onRight) {
    const auto add = [&](const QString& name, qreal fromMiddle, int icon, Action onPress) {
        page.controls.shapeButton({.name = name,
                                   .rect = {page.mydata._W / 2 + fromMiddle, top, 50, 50},
                                   .icon = icon,
                                   .fill = page.mydata.color.navy,
                                   .ink = Qt::white,
                                   .radius = 25,
                                   .touch = {.onPress = std::move(onPress)}});
    };
    add("leftButton", -100, icon::backward, std::move(onLeft));
    add("stopButton", -26, icon::stop, std::move(onStop));
    add("rightButton", 48, icon::forward, std::move(onRight));
}

} // namespace corvena
