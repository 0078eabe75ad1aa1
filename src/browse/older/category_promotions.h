#pragma once

#include "browse/promotion_list.h"
#include "patterns/older/loading_bar.h"
#include "patterns/older/older_title_bar.h"

namespace corvena {

/// The promotions of the chosen category or subcategory, with a way on to its whole listing.
class CategoryPromotions : public Page {
public:
    using Page::Page;

    static void load(App& app) { app.platform.scenes.setRebuild(false); }
    static void create(App& app, const Item& view);
    void didShow();
    void willHide() { mydata.lastPage = scene::categoryPromotions; }

private:
    [[nodiscard]] QString address() const;
    void receive(const QByteArray& body);
    void createTitleBar();
    void createTitleAndSeeAll();

    OlderTitleBar titleBar_{*this};
    LoadingBar progress_{*this};
    ListLoader loader_{*this, Effect::CrossFade};
    PromotionList list_{*this, loader_, 70, layout.nearMeRow.top()};
};

} // namespace corvena
