#pragma once

#include "patterns/page.h"

namespace corvena {

/// A starting point for a new scene: a backdrop, a title, a text and two swipes.
class SceneTemplate : public Page {
public:
    using Page::Page;

    static void load(App& app) { app.mydata.templatePalette.emplace(); }
    static void create(App& app, const Item& view);
    void didShow();
    void willHide() { mydata.lastScreen = "menu1"; }
};

} // namespace corvena
