#pragma once

#include "browse/promotion_counts.h"
#include "catalogue/catalogue.h"
#include "patterns/title_bar.h"

namespace corvena {

/// The subcategories of the chosen category, from the catalogue database.
class SubcategoryList : public Page {
public:
    SubcategoryList(App& app, Visit& visit);

    static void load(App& app);
    void didShow();
    void willHide();

private:
    void checkPromo();
    void readMenuChoices();
    void createMenu();
    void choose(int index);

    TitleBar titleBar_{*this};
    std::vector<CatalogueEntry> entries_;
    PromotionCounts counts_;
};

} // namespace corvena
