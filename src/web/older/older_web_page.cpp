/*
 * Puts a web page on plain grey under the older title bar. create paints the backdrop; didShow
 * sets timers for the progress bar, the title bar and the title, then hands the buttons and the
 * view to build in the base class. The pieces appear at the times in the spec, not in the order of
 * the calls.
 */
#include "web/older/older_web_page.h"

#include "platform/display/shapes.h"

namespace corvena {

void OlderWebPage::create(App& app, const Item& view, const OlderWebPageSpec& spec) {
    const float grey = spec.backdropGrey;
    addShape(view, {.rect = Layout(app).screen, .fill = QColor::fromRgbF(grey, grey, grey)});
}

void OlderWebPage::didShow() {
    if (progressFrom_) {
        visit.after(*progressFrom_, [this] { addProgressBar(); });
        // The view's time has to lie after progressFrom, because the progress bar is looked up by
        // name and must exist by then.
        visit.after(spec.times.view, [this] { controls["progBar3"].setVisible(false); });
    }
    // Without a bar time the bar still comes by timer, after 0 ms.
    visit.after(spec.times.bar.value_or(0ms), [this] { titleBar_.addTopBar(); });
    visit.after(spec.times.title, [this] {
        titleBar_.addTitle(
            {.caption = spec.title(app), .size = spec.titleSize, .widthShare = spec.titleWidthShare});
    });
    build(titleBar_, layout.between(titleBar_.topBar().bottom(), layout.screen.bottom()));
}

void OlderWebPage::addProgressBar() {
    // Nothing here moves the value, and the label is blank whatever it is: the bar shows that
    // something is going on, not how far it has got.
    controls.progressBar({.name = "progBar3",
                          .rect = layout.centred(layout.screen.top() + mydata._TCH + 70, 180),
                          .value = 0.1,
                          .color = QColor::fromRgbF(0.4F, 0.2F, 0.9F),
                          .label = [](qreal) { return QString(" "); }});
}

} // namespace corvena
