/*
 * Requests the beaches of the chosen area and shows them through a PlaceList, which also handles
 * thumbnails, distances and the choice of a row. didShow() sends the request, receive() turns the
 * answer into places, and buildList() draws them in timed steps. The two leave functions stand
 * outside the class so that the older beach list can leave in the same way.
 */
#include "guide/beach_list.h"

#include "core/text_rules.h"
#include "guide/beach_areas.h"
#include "guide/beach_records.h"
#include "patterns/near_me_row.h"

namespace corvena {

BeachList::BeachList(App& app, Visit& visit)
    : Page(app, visit),
      list_(*this, {.thumbnail = photo_cache::beachThumbnail,
                    .distanceLine =
                        [this](std::optional<double> km) {
                            return km ? distanceText(*km, mydata.langID) : QString();
                        },
                    .onChosen = [this](const Place&) { gotoScene(scene::beachDetail, Effect::CrossFade); }}),
      location_(prepareForDistances(*this)) {
    app.platform.device.hideSystemBars();
}

void BeachList::didShow() {
    // The request carries choice2, the area's full name and key; choice1, which may be shortened,
    // serves only as the title below.
    loader_.requestList({.address = mydata.PHPfiles2 + "dload_playas1c.php?mun=" + base64(mydata.choice2),
                         .onConnected =
                             [this](Connection kind) {
                                 if (kind == Connection::Wifi)
                                     logEvent("s16a -- on wifi");
                             },
                         .onAnswer = [this](const QByteArray& body) { receive(body); }});
    titleBar_.addBack([this] { leaveBeachListBack(*this); });
    titleBar_.addHome([this] { leaveBeachListHome(*this); });
    visit.after(500ms, [this] { setBeachTitle(titleBar_, mydata.choice1, 24); });
    // Turning the near-me button opens this same scene again, so the list is requested and built
    // anew.
    visit.after(1300ms, [this] {
        createNearMeButton(*this, {.onTurn = opens(scene::beachList, Effect::CrossFade)});
    });
    titleBar_.keepInFront(3000ms);
}

void BeachList::receive(const QByteArray& body) {
    // Beaches without a name are left out of the rows but still count for `any`. An answer that
    // holds only a nameless beach therefore leads to buildList() with no places, not to the notice
    // for an empty listing.
    const auto beaches = readBeaches(body);
    std::vector<Place> named;
    for (const auto& beach : beaches)
        if (beach)
            named.push_back(*beach);
    list_.setPlaces(std::move(named));
    visit.after(1000ms, [this, any = !beaches.empty()] { any ? buildList() : showNoListing(*this); });
}

void BeachList::buildList() {
    // Thumbnails are requested before the menu exists. The reloads at 1500 and 3500 ms must follow
    // createMenu() at 1200 ms, and they let rows pick up pictures that arrived in the meantime.
    list_.loadThumbnails(loader_);
    visit.after(1200ms, [this] { list_.createMenu(); });
    visit.after(1500ms, [this] { list_.reloadTable(); });
    visit.after(3500ms, [this] { list_.reloadTable(); });
}

void leaveBeachListBack(const PagePart& page) {
    page.mydata.lastAdv.reset();
    page.logEvent("beaches3 goBack");
    page.gotoScene(page.mydata.provincia == island::quilena ? scene::mainMenu : scene::beachAreas,
                   Effect::CrossFade);
}

void leaveBeachListHome(const PagePart& page) {
    page.mydata.lastAdv.reset();
    page.logEvent("beaches3 goHome");
    page.gotoScene(scene::mainMenu, Effect::FromTop);
}

} // namespace corvena
