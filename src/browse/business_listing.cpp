/*
 * Requests the businesses of the current choice and times the parts of the scene around that
 * request. The request leaves at once, while the title and the near-me row follow on fixed timers
 * that do not wait for the answer. Once records have come, the base class runs buildList().
 */
#include "browse/business_listing.h"

#include "browse/choice_address.h"

namespace corvena {

BusinessListing::BusinessListing(App& app, Visit& visit)
    : BusinessList(app, visit,
                   {.scene = scene::businessListing,
                    .noListing = "| Ninguno | No listing | Kein Angebot | Nessuno | ___________________ ",
                    .showsBadges = true,
                    .reloadsOnPull = true}) {
    app.platform.device.hideSystemBars();
}

void BusinessListing::load(App& app) {
    BusinessList::load(app);
    app.platform.device.showDarkTranslucentStatusBar();
}

void BusinessListing::didShow() {
    start(checkChoice(), [this] { buildList(); });
    visit.after(1200ms, [this] { titleBar.setNameTitle(mydata.choice2, byteLength(mydata.choice2), 21); });
    visit.after(1300ms, [this] { createNearMeRow(false); });
}

QString BusinessListing::checkChoice() const {
    // With subCat set and provincia equal to island::quilena, the middle name is used; a provincia
    // that is neither island takes the third.
    constexpr ByIsland bySubcategory{"3Adload_anuncios2d1.php", "3Adload_anuncios2d2.php",
                                     "1dload_anuncios2d.php"};
    constexpr ByIsland byCategory{"3Adload_anuncios1d1.php", "3Adload_anuncios1d2.php",
                                  "3dload_anuncios1d.php"};
    return choiceAddress(mydata, bySubcategory, byCategory);
}

void BusinessListing::buildList() {
    list.loadThumbnails(loader);
    visit.after(1400ms, [this] { list.createMenu(); });
    // Comes 100 ms after createMenu(), so the table is there to reload; the later reload can show
    // thumbnails that arrived in between.
    visit.after(1500ms, [this] { list.reloadTable(); });
    visit.after(4000ms, [this] { list.reloadTable(); });
}

} // namespace corvena
