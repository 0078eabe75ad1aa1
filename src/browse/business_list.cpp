/*
 * Turns a listing answer into table rows and takes the visitor on to the chosen business. A
 * derived scene calls start(), which sends the request and adds the back and home buttons; the
 * answer goes through receive(), which fills the list and then runs the scene's own build step or
 * shows a notice. What the next scene needs is written to mydata just before the scene changes.
 */
#include "browse/business_list.h"

#include "core/record.h"
#include "patterns/near_me_row.h"

namespace corvena {
namespace {

// Fields are read by position. A missing field 4 does not compare as above zero, so such a place
// counts as not promoted.
Place readListingRecord(const Record& record) {
    return {.id = record.exactOrEmpty(1),
            .name = record.textOrEmpty(2),
            .lat = record.number(5),
            .lon = record.number(6),
            .acc = record.number(7),
            .promoted = record.number(4) > 0};
}

/// A business that is not on the islands, or nowhere, comes to its customers.
QString distanceLine(std::optional<double> kilometres, int langID) {
    // Exactly 100 km is still printed as a distance; 100.1 km or an unknown distance gives the
    // by-appointment words.
    return kilometres && *kilometres <= 100 ? distanceText(*kilometres, langID)
                                            : MyData::byAppointment[langID];
}

} // namespace

BusinessList::BusinessList(App& app, Visit& visit, const Traits& traits)
    : Page(app, visit),
      list(*this,
           {.thumbnail = photo_cache::businessThumbnail,
            .distanceLine = [this](std::optional<double> km) { return distanceLine(km, mydata.langID); },
            .showsBadges = traits.showsBadges,
            .reloadsOnPull = traits.reloadsOnPull,
            .onRowPress = [&app] { app.platform.display.releaseKeyboard(); },
            .onChosen = [this](const Place& place) { openBusiness(place); }}),
      traits_(traits), location_(prepareForDistances(*this)) {}

void BusinessList::start(const QString& address, Action buildList) {
    loader.requestList(
        {.address = address,
         .onConnected =
             [this](Connection kind) {
                 logEvent("menu3", {{"network", kind == Connection::Mobile ? "mobile" : "wifi"}});
                 visit.after(3000ms, [this] { listenForResume(); });
             },
         .onAnswer = [this, buildList =
                                std::move(buildList)](const QByteArray& body) { receive(body, buildList); }});
    titleBar.addBack([this] {
        // Chosen at the press, so a visitor who came through a subcategory returns to that list
        // and others to the main menu.
        mydata.lastPage = mydata.subCat ? scene::subcategoryList : scene::mainMenu;
        leaveFor(mydata.lastPage);
    });
    titleBar.addHome([this] { leaveFor(scene::mainMenu); });
}

void BusinessList::createNearMeRow(bool ignoresLocation) {
    createNearMeButton(
        *this, {.ignoresLocation = ignoresLocation, .onTurn = opens(traits_.scene, Effect::CrossFade)});
}

void BusinessList::receive(const QByteArray& body, const Action& buildList) {
    list.setPlaces(readRecords(body, readListingRecord));
    if (list.count() > 0)
        visit.after(100ms, buildList);
    else
        visit.after(1000ms,
                    [this] { showNoListing(*this, {.caption = traits_.noListing, .fadeIn = 2000ms}); });
}

void BusinessList::openBusiness(const Place& place) {
    mydata.acc = place.acc;
    mydata.lastPage = traits_.scene;
    gotoScene(scene::businessDetail, Effect::CrossFade);
}

void BusinessList::leaveFor(const QString& name) {
    // Back and home both pass through here, so these two values are reset on either way out but
    // kept when a business is opened.
    mydata.lastAdv.reset();
    mydata.lastSelect = 1;
    gotoScene(name, Effect::CrossFade);
}

void BusinessList::listenForResume() {
    visit.onResume([this] { location_ = app.gps1.listen(); });
    // Without gpsOn a resume or rotation only raises the title bar. Otherwise the order matters:
    // distances first, then the row data, then the table that shows it.
    visit.onResumeOrRotate([this] {
        titleBar.toFront();
        if (!mydata.gpsOn)
            return;
        list.calculateDistances();
        list.createListData();
        list.reloadTable();
    });
}

} // namespace corvena
