/*
 * Lists the subcategories of the chosen category and marks those with current promotions. The
 * constructor requests the counts, didShow reads the titles from the database, and createMenu
 * joins the two a second later. The rows use the counts that have arrived by then; without an
 * answer, none is marked.
 */
#include "browse/subcategory_list.h"

#include "core/text_rules.h"
#include "patterns/framed_table.h"
#include "patterns/near_me_row.h"
#include "patterns/retries.h"

namespace corvena {

SubcategoryList::SubcategoryList(App& app, Visit& visit) : Page(app, visit) {
    // Clears the mark that submitting the search field sets.
    mydata.searchActive = false;
    checkPromo();
    app.platform.device.hideSystemBars();
}

void SubcategoryList::load(App& app) {
    app.platform.device.showDarkTranslucentStatusBar();
    app.platform.analytics.logEvent("menu2w");
    app.mydata.lkLocal = false;
}

void SubcategoryList::didShow() {
    // This has to come before the timers fire, since the title needs choice1 and the menu needs
    // the entries.
    readMenuChoices();
    visit.after(450ms, [this] { titleBar_.addBack(opens(scene::mainMenu, Effect::CrossFade)); });
    visit.after(650ms, [this] { createNearMeButton(*this); });
    visit.after(700ms, [this] {
        titleBar_.setTitle({.text = mydata.choice1, .isLong = titleBar_.exceedsLine(mydata.choice1, 12)});
    });
    visit.after(800ms,
                [this] { titleBar_.addHome(opens(scene::mainMenu, Effect::FromTop), "optionsButton"); });
    visit.after(1000ms, [this] { createMenu(); });
    titleBar_.keepInFront(1100ms);
}

void SubcategoryList::willHide() {
    mydata.lastPage = scene::subcategoryList;
    logEvent("s9 = " + QString::number(mydata.provincia));
}

void SubcategoryList::checkPromo() {
    request(*this, {.address = mydata.PHPfiles2 + "1checkPromo2.php?r=" + QString::number(mydata.provincia) +
                               "&c=" + mydata.choiceID,
                    .retry = {.tries = 3},
                    .onAnswer =
                        [this](const QByteArray& body) { counts_ = PromotionCounts(body, mydata.provincia); },
                    .onGiveUp = [this] { app.fuse1.createAlertBox3(); }});
}

void SubcategoryList::readMenuChoices() {
    const Catalogue catalogue(app.platform.files);
    entries_ = catalogue.subcategories(mydata.choiceID, mydata.langID, mydata.provincia);
    // If the catalogue has no title for the category in this language, the one already in mydata
    // stays.
    mydata.choice1 = catalogue.categoryTitle(mydata.choiceID, mydata.langID).value_or(mydata.choice1);
}

void SubcategoryList::createMenu() {
    std::vector<MarkerRow> rows;
    rows.reserve(entries_.size());
    // Only the row's text is shortened; choose stores the full title.
    for (const CatalogueEntry& entry : entries_)
        rows.push_back({shortened(entry.title, longRowName), counts_.isPromoted(entry.id)});
    addMarkerList(*this, {.rows = std::move(rows),
                          .onChoose = [this](int index) { choose(index); },
                          .nextScene = scene::businessListing});
}

void SubcategoryList::choose(int index) {
    mydata.changeItem = index + 1;
    mydata.lastPage = scene::subcategoryList;
    // Rows were made one for one from the entries, so the index fits both. The database id and the
    // position from 1 are stored separately: a second row with id 57 leaves 57 in choice2aID and 2
    // in choice2ID.
    mydata.choice2aID = entries_[index].id;
    mydata.choice2ID = QString::number(index + 1);
    mydata.choice2 = entries_[index].title;
}

} // namespace corvena
