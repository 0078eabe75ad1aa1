/*
 * Builds the page in timed steps once it has been shown: the near-me button, the title, the home
 * and back buttons, then the menu of places. The menu depends on the current province. Choosing a
 * row writes the place's number, name and map address to mydata and leads on to the map page.
 */
#include "guide/places_list.h"

#include "catalogue/catalogue.h"
#include "guide/places.h"
#include "patterns/framed_table.h"
#include "patterns/near_me_row.h"
#include "platform/display/shapes.h"

namespace corvena {

PlacesList::PlacesList(App& app, Visit& visit) : Page(app, visit) {
    mydata.searchActive = false;
    if (mydata.gpsOn)
        listenForLocation();
}

void PlacesList::load(App& app) {
    app.platform.scenes.setRebuild(false);
    app.platform.analytics.logEvent("menu2w");
    app.mydata.lastAdv.reset();
    app.mydata.lkLocal = false;
}

void PlacesList::create(App& app, const Item& view) {
    const Layout layout(app);
    addRadialGradient(
        view, {.rect = layout.screen, .inner = Qt::white, .outer = app.mydata.color.pale, .radius = 0.7});
    addImage(view, {appImage("topRect.png"), layout.titleBar});
}

void PlacesList::didShow() {
    visit.after(650ms, [this] { createNearMeButton(*this, {.ignoresLocation = true}); });
    // The title is measured while isLong still has its default, and the answer goes into the same
    // spec before it is set.
    visit.after(700ms, [this] {
        TitleSpec title{.text = mapsTitle(app, mydata.langID), .widthShare = 0.74};
        title.isLong = titleBar_.wraps(title);
        titleBar_.setTitle(title);
    });
    visit.after(800ms,
                [this] { titleBar_.addHome(opens(scene::mainMenu, Effect::FromTop), "optionsButton"); });
    visit.after(850ms, [this] { titleBar_.addBack(opens(scene::mainMenu, Effect::CrossFade)); });
    visit.after(1000ms, [this] { createMenu(); });
    // Later than the menu's 1000 ms, so the rows already exist by then.
    titleBar_.keepInFront(1100ms);
}

void PlacesList::createMenu() {
    const auto places = placesOf(mydata.provincia);
    std::vector<MarkerRow> rows;
    for (const MapPlace& place : places)
        rows.push_back({shortened(place.name, longRowName)});
    // Copying the span copies no places, and the tables it points to are static. changeItem counts
    // from 1, so the first row stores 1.
    const auto choose = [this, places](int index) {
        mydata.changeItem = index + 1;
        mydata.lastPage = scene::placesList;
        mydata.nextTitle = places[index].name;
        mydata.mapURL = mapAddress(app.settings.mapService, places[index]);
    };
    addMarkerList(*this, {.rows = rows, .fontSize = 16, .onChoose = choose, .nextScene = scene::mapPage});
}

QString mapsTitle(const App& app, int langID) {
    return Catalogue(app.platform.files).categoryTitle(app.mydata.choiceID, langID).value_or("Maps");
}

} // namespace corvena
