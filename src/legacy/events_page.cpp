/*
 * Shows the events page in a web view under the title bar, half a second after loading, and hides
 * the progress bar just before.
 */
#include "legacy/events_page.h"

namespace corvena {

EventsPage::EventsPage(App& app, Visit& visit)
    : TitledModule(app, visit,
                   {.name = "title3", .caption = app.mydata.choice1, .fontSize = 36, .delay = 800ms}) {
    // The back target is read when this timer fires; later changes to lastPage don't affect it.
    visit.after(1000ms, [this] { addButtons(mydata.lastPage); });
}

void EventsPage::newView() {
    visit.after(500ms, [this] {
        hideProgress();
        app.platform.webViews.add(
            visit.layer(), {.rect = {layout.screen.left(), contentTop(), mydata._W, mydata._H - mydata._TCH},
                            .address = mydata.PHPfiles + "data/events1.html",
                            .hasBackground = !MyData::webNoBackground});
    });
}

} // namespace corvena
