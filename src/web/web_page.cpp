/*
 * Builds a web page step by step from its spec and takes it down again. WebPage lays the backdrop
 * and the title, while the base class makes the buttons and the view by timer through build.
 * Leaving by a button goes through leaveFor, which removes the view before it starts the change of
 * scene; willHide removes it for other departures.
 */
#include "web/web_page.h"

#include "core/text_rules.h"

namespace corvena {

void WebPageBase::addView(const QRectF& rect) {
    view_ = app.platform.webViews.add(
        visit.layer(), {.rect = rect, .address = spec.address(app), .hasBackground = spec.hasBackground});
    view_.toBack();
    if (spec.event)
        logEvent(spec.event(app));
}

void WebPageBase::removeView() {
    // A page left before its view was made deletes no cookies.
    if (view_ && spec.deletesCookies)
        app.platform.webViews.deleteCookies();
    view_.remove();
}

void WebPageBase::leaveFor(const QString& name) {
    removeView();
    // opens only prepares the change; the trailing call starts it, with leaveDelay as the wait.
    opens(name, Effect::CrossFade, spec.leaveDelay)();
}

void WebPage::load(App& app, const WebPageSpec& spec) {
    if (spec.switchesRebuildOn)
        app.platform.scenes.setRebuild(true);
}

void WebPage::create(App& app, const Item& view, const WebPageSpec& spec) {
    // didShow tests the same field, so that the bar is made once: here with the backdrop, or there
    // by timer.
    if (spec.times.bar)
        addBackdrop(app, view);
    else
        addBackdropAndTitleBar(app, view);
}

void WebPage::didShow() {
    if (spec.times.bar)
        visit.after(*spec.times.bar, [this] { addBar(); });
    visit.after(spec.times.title, [this] { addTitle(); });
    build(titleBar_, layout.body);
}

void WebPage::addBar() {
    controls.image("foreground", {appImage("topRect.png"), layout.titleBar});
}

void WebPage::addTitle() {
    constexpr qreal limitOnWideScreen = 32;
    const QString title = fitForScreen(spec.title(app), TextBox::Lines);
    // The comparison below is strict: with the default limit of 22, a title of 22 bytes is not
    // long and one of 23 is. The bytes are counted after fitForScreen.
    const qreal limit = mydata.screenW ? limitOnWideScreen : spec.titleLimit(mydata);
    titleBar_.setFittedTitle({.text = title,
                              .size = spec.titleSize,
                              .isLong = static_cast<qreal>(byteLength(title)) > limit,
                              .widthShare = spec.titleWidthShare});
}

} // namespace corvena
