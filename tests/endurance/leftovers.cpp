#include "endurance/leftovers.h"

#include <QQuickItem>

namespace corvena {
namespace {

constexpr auto emptyScene = "empty";

/// The view of a scene that was left may be kept for its next visit, with the few items of its backdrop.
constexpr int itemsOfKeptView = 3;

int itemsIn(const QQuickItem& parent) {
    int count = 0;
    for (const QQuickItem* child : parent.childItems())
        count += 1 + itemsIn(*child);
    return count;
}

} // namespace

QStringList findLeftovers(Driver& driver) {
    Platform& platform = driver.application.platform;
    const Display& display = platform.display;
    const QString scene = platform.scenes.current();
    platform.scenes.add(emptyScene, [] { return std::make_unique<Scene>(); });
    platform.scenes.gotoScene(emptyScene, Effect::None);
    driver.wait(200ms); // An alert that has just come up is still fading in.

    QStringList leftovers;
    const auto expectNone = [&](qsizetype count, const char* what) {
        if (count > 0)
            leftovers += QString("%1 %2").arg(count).arg(what);
    };
    // A download may outlive its scene, and has two timers for its time limits: of silence and of the whole.
    expectNone(platform.clock.pendingTimers() - 2 * platform.http.inFlight(), "timers");
    expectNone(platform.listenerCount() + driver.application.sync.changed.listenerCount(), "listeners");
    expectNone(platform.webViews.address() ? 1 : 0, "web views");
    expectNone(itemsIn(*display.overlayLayer().native()), "items above the scenes");
    expectNone(display.alertLayer().native()->childItems().size() - (platform.alerts.inFront() ? 1 : 0),
               "alerts");
    const QList<QQuickItem*> views = display.sceneLayer().native()->childItems();
    expectNone(std::ranges::count_if(views, &QQuickItem::isVisible) - 1, "views on show");
    for (const QQuickItem* view : views)
        expectNone(itemsIn(*view) - itemsOfKeptView, "items in a kept view");

    platform.scenes.gotoScene(scene, Effect::None);
    driver.settle();
    return leftovers;
}

} // namespace corvena
