#pragma once

#include "patterns/title_bar.h"

namespace corvena {

/// The island's places, each of which opens on the web map.
class PlacesList : public Page {
public:
    PlacesList(App& app, Visit& visit);

    static void load(App& app);
    static void create(App& app, const Item& view);
    void didShow();
    void willHide() { logEvent("menu2w change Island = " + QString::number(mydata.provincia)); }
    static void didHide(App& app) { app.mydata.lastPage = scene::placesList; }

private:
    void createMenu();

    TitleBar titleBar_{*this};
};

/// The maps category's title in the catalogue, or "Maps".
[[nodiscard]] QString mapsTitle(const App& app, int langID);

} // namespace corvena
