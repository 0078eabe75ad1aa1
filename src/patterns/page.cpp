/*
 * Supplies what pages share: handlers that open scenes, a layer for stray touches, and the live
 * backdrop with its title bar.
 */
#include "patterns/page.h"

#include "platform/display/shapes.h"

namespace corvena {

Action PagePart::opens(const QString& name, Effect effect, Millis delay) const {
    // Holds the scene manager and copies of the arguments, not this part.
    Action open = [&scenes = app.platform.scenes, name, effect] { scenes.gotoScene(name, effect); };
    if (delay == 0ms)
        return open;
    return [&timers = visit, delay, open] { timers.after(delay, open); };
}

void PagePart::onBackdropTouch(TouchHandlers handlers) const {
    const Item backdrop = addGroup(visit.layer(), layout.screen);
    // Behind everything else in the layer, so controls get their touches first.
    backdrop.toBack();
    backdrop.onTouch(std::move(handlers));
}

void Page::addBackdrop(const App& app, const Item& view, const QString& image) {
    addImage(view, {appImage(image), Layout(app).screen});
}

void Page::addBackdropAndTitleBar(const App& app, const Item& view) {
    addBackdrop(app, view);
    addImage(view, {appImage("topRect.png"), Layout(app).titleBar});
}

} // namespace corvena
