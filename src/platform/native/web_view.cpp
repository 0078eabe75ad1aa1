#include "platform/native/web_view.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/native/quiet_start.h"
#include "platform/network/http.h"

#include <QCoreApplication>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace corvena {

Item WebViews::add(const Item& parent, const WebViewSpec& spec) {
    std::erase_if(views_, [](const View& view) { return !view.frame; });
    Item frame = addGroup(parent, spec.rect);
    const bool loads = frame && engine_ == WebEngine::Real && isWebAddress(spec.address);
    views_.push_back({frame, loads ? addPage(frame, spec) : Item(), spec.address});
    return frame;
}

Item WebViews::addPage(const Item& frame, const WebViewSpec& spec) {
    if (!starting_)
        starting_ = std::make_shared<std::optional<QuietStart>>(std::in_place);
    if (!profile_)
        profile_.reset(Stage::of(frame)->component("WebProfile").create());
    Item page = spawn(frame, "WebPage", {},
                      {{"extent", spec.rect.size()},
                       {"profile", QVariant::fromValue(profile_.get())},
                       {"backgroundColor", QColor(spec.hasBackground ? Qt::white : Qt::transparent)},
                       {"url", QUrl(spec.address)}});
    // A profile must outlive its pages, so each of them holds a share of it to the end.
    if (page)
        QObject::connect(page.native(), &QObject::destroyed, [share = profile_] {});
    page.on("hasFrameChanged", [starting = starting_] { starting->reset(); });
    return page;
}

std::optional<QString> WebViews::address() const {
    const auto newest =
        std::find_if(views_.rbegin(), views_.rend(), [](const View& view) { return bool(view.frame); });
    return newest == views_.rend() ? std::nullopt : std::optional(newest->address);
}

bool WebViews::showsPage() const {
    return std::ranges::any_of(views_, [](const View& view) { return bool(view.page); });
}

std::vector<Item> WebViews::loadedPages() const {
    std::vector<Item> pages;
    for (const View& view : views_)
        if (view.page && !view.page.get("busy").toBool())
            pages.push_back(view.page);
    return pages;
}

int WebViews::loading() const {
    return static_cast<int>(
        std::ranges::count_if(views_, [](const View& view) { return view.page.get("busy").toBool(); }));
}

void WebViews::stopLoading() const {
    for (const View& view : views_)
        view.page.call("giveUp");
}

void prepareWebEngine() {
    // By the time the engine is loaded it is too late to ask for this.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine fetches nothing of its own accord and logs only what is fatal. The user's flags come last.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking --disable-component-update "
                                          "--enable-features=OverlayScrollbar --log-level=3 " +
                                              qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
#ifdef Q_OS_LINUX
    // The engine refuses to start its sandbox as root. Everyone else keeps that protection.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

} // namespace corvena
