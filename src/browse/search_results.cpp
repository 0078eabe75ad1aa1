/*
 * Requests the businesses for the stored search word and builds their list from the answer, while
 * timers restore the search field and add the near-me row independently of it.
 */
#include "browse/search_results.h"

#include "core/text_rules.h"

namespace corvena {

SearchResults::SearchResults(App& app, Visit& visit)
    : BusinessList(app, visit,
                   {.scene = scene::searchResults,
                    .noListing = "| Ninguno | No listing | Kein Angebot | Nessuno | _________________",
                    .showsBadges = false,
                    .reloadsOnPull = false}) {}

void SearchResults::didShow() {
    // The search word contains percent signs, which base64 keeps from being taken for escapes in
    // the address.
    start(mydata.PHPfiles2 + "companySearch1.php?s=" + base64(mydata.searchWord) +
              "&p=" + base64(mydata.provincia),
          [this] { buildList(); });
    visit.after(1200ms, [this] { field_.showLastSearch(); });
    visit.after(1300ms, [this] { createNearMeRow(true); });
}

void SearchResults::buildList() {
    list.loadThumbnails(loader);
    visit.after(300ms, [this] { list.createMenu(); });
    visit.after(1500ms, [this] { list.reloadTable(); });
}

} // namespace corvena
