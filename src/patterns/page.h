#pragma once

#include "core/app.h"
#include "core/scene_names.h"
#include "patterns/layout.h"
#include "platform/visit.h"

#include <tuple>

namespace corvena {

/// The base of whatever works within one visit: a page, or a part of one.
class PagePart {
public:
    PagePart(App& app, Visit& visit)
        : app(app), mydata(app.mydata), visit(visit), controls(visit.controls()), layout(app) {}
    PagePart& operator=(const PagePart&) = delete;

    void gotoScene(const QString& name, Effect effect) const { app.platform.scenes.gotoScene(name, effect); }
    /// A handler that opens a scene, at once or after a delay that leaving cancels.
    [[nodiscard]] Action opens(const QString& name, Effect effect, Millis delay = 0ms) const;

    void logEvent(const QString& name, const QMap<QString, QString>& params = {}) const {
        app.platform.analytics.logEvent(name, params);
    }

    /// Listens to the touches that no control takes, for the rest of the visit.
    void onBackdropTouch(TouchHandlers handlers) const;

    /// Keeps `gps1` supplied with fixes for the rest of the visit.
    void listenForLocation() const { visit.keep(app.gps1.listen()); }

    App& app;
    MyData& mydata;
    Visit& visit;
    Toolkit& controls;
    const Layout layout;

protected:
    /// A part is made from its page, whose context it shares.
    PagePart(const PagePart&) = default;
    ~PagePart() = default;
};

/// One visit of a scene. It is constructed before the transition and destroyed when the scene starts to
/// leave, so its members begin afresh every time. What must last the whole run is given to `sceneOf`.
///
/// A page replaces a hook by declaring its own. The static ones also receive what was given to `sceneOf`.
class Page : public PagePart {
public:
    using PagePart::PagePart;

    /// Once a run, when the scene is first opened.
    static void load(App&, const auto&...) {}
    /// Whenever the scene's view is built: by default the live backdrop and title bar.
    static void create(App& app, const Item& view, const auto&...) { addBackdropAndTitleBar(app, view); }
    void willHide() {}
    static void didHide(App&, const auto&...) {}

    static void addBackdrop(const App& app, const Item& view, const QString& image = "background1.jpg");
    static void addBackdropAndTitleBar(const App& app, const Item& view);
};

/// Runs a kind of page as a scene; see `sceneOf`.
template <class P, class... Lasting>
class PageScene final : public Scene {
public:
    PageScene(App& app, std::tuple<Lasting...> lasting) : app_(app), lasting_(std::move(lasting)) {
        std::apply([&](auto&... values) { P::load(app_, values...); }, lasting_);
    }

private:
    void create(const Item& view) override {
        std::apply([&](auto&... values) { P::create(app_, view, values...); }, lasting_);
    }
    void willShow(Visit& visit) override {
        std::apply([&](auto&... values) { page_ = &visit.make<P>(app_, visit, values...); }, lasting_);
    }
    void didShow(Visit&) override { page_->didShow(); }
    void willHide() override { std::exchange(page_, nullptr)->willHide(); }
    void didHide() override {
        std::apply([&](auto&... values) { P::didHide(app_, values...); }, lasting_);
    }

    App& app_;
    std::tuple<Lasting...> lasting_;
    P* page_ = nullptr;
};

/// The scene whose visits are pages of type `P`. The `lasting` values live for the run, and each page gets
/// references to them after the app and the visit; wrap one in `std::ref` to share it instead of copying it.
template <class P, class... Lasting>
[[nodiscard]] SceneManager::Factory sceneOf(App& app, Lasting... lasting) {
    return [&app, values = std::make_tuple(std::move(lasting)...)] {
        return std::make_unique<PageScene<P, std::unwrap_reference_t<Lasting>...>>(app, values);
    };
}

} // namespace corvena
