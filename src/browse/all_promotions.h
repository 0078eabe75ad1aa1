/*
 * Declares a scene page that turns a received answer into promotion rows, with one loader shared
 * by page and list.
 */
#pragma once

#include "browse/promotion_list.h"
#include "patterns/title_bar.h"

namespace corvena {

/// Every current promotion of the island.
class AllPromotions : public Page {
public:
    using Page::Page;

    static void load(App& app) { app.platform.scenes.setRebuild(false); }
    static void create(App& app, const Item& view);
    void didShow();
    void willHide() { mydata.lastPage = scene::allPromotions; }

private:
    void receive(const QByteArray& body);
    void addWaves() const;
    void createTitle();

    TitleBar titleBar_{*this};
    ListLoader loader_{*this, Effect::CrossFade};
    // Must stay below loader_: members are built in declaration order, and the list takes the
    // loader when it is made.
    PromotionList list_{*this, loader_, 100, layout.nearMeRow.top()};
    Subscription location_;
};

} // namespace corvena
