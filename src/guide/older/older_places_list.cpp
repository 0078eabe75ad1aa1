/*
 * Shows a fixed table of places, filtered by island, between a top bar and a bottom bar that holds
 * one check box per island. `mydata.provincia` is the shared state: the boxes set it through
 * chooseIsland(), and createList() reads it to pick a range of the table. A tap is turned back
 * into a row of the whole table, and select() stores that place for the map image scene.
 */
#include "guide/older/older_places_list.h"

#include "guide/places_list.h"
#include "patterns/framed_table.h"
#include "platform/display/shapes.h"

namespace corvena {
namespace {

/// The key is the name of the place's map image on the publisher server.
struct OlderPlace {
    const char* name;
    const char* key;
};

// The order matters twice. Rows 0 to 10 are Corvena's and 11 to 17 Quilena's, and select() stores
// the row number plus one as choice2ID, so an inserted or moved place shifts the ids after it.
constexpr OlderPlace places[]{
    {"Corvena", "CORVENA"},
    {"Puerto Corvena", "PUERTO-CORVENA"},
    {"Casco Antiguo", "CASCO-ANTIGUO"},
    {"Bahía del Sur", "BAHIA-DEL-SUR"},
    {"Paseo de las Velas", "PASEO-DE-LAS-VELAS"},
    {"Santa Iria", "SANTA-IRIA"},
    {"Las Salinas", "LAS-SALINAS"},
    {"Lanterna", "LANTERNA"},
    {"San Telmo del Norte", "SAN-TELMO-DEL-NORTE"},
    {"Valdemora", "VALDEMORA"},
    {"Los Almendros", "LOS-ALMENDROS"},
    {"Quilena", "QUILENA"},
    {"Puerto Sabina", "PUERTO-SABINA"},
    {"San Amaro", "SAN-AMARO"},
    {"Las Dunas", "LAS-DUNAS"},
    {"El Faro Viejo", "EL-FARO-VIEJO"},
    {"Cala Marén", "CALA-MAREN"},
    {"La Higuera", "LA-HIGUERA"},
};
// Both the first row of Quilena and the end of Corvena's range; it must change with the number of
// Corvena places.
constexpr int firstOnQuilena = 11;
constexpr int placeIcon = 1;

} // namespace

void OlderPlacesList::create(App& app, const Item& view) {
    addShape(view, {.rect = Layout(app).screen, .fill = QColor::fromRgbF(0.5F, 0.5F, 0.5F)});
}

void OlderPlacesList::didShow() {
    // The bars come first because createList() measures the room between them.
    visit.after(300ms, [this] { createBars(); });
    visit.after(400ms, [this] { createList(); });
    visit.after(500ms, [this] { createTitle(); });
    visit.after(700ms, [this] {
        titleBar_.addButton("optionsButton", OlderTitleBar::Side::Right, older_icon::options, [this] {
            mydata.lastPage = scene::olderPlacesList;
            gotoScene(scene::settings, Effect::FromRight);
        });
    });
    visit.after(800ms, [this] { titleBar_.addBack(opens(scene::mainMenu, Effect::FromTop)); });
    titleBar_.keepInFront(1000ms);
}

void OlderPlacesList::createBars() {
    titleBar_.addTopBar();
    titleBar_.addBottomBar();
    const QRectF bar = titleBar_.bottomBar();
    // Corvena's box takes the left half of the bar and Quilena's the right, each 320 wide when
    // `_W` is 640. Turning a box off chooses the other island, so a tap cannot leave the scene
    // without one. When `provincia` is neither island, both boxes start off.
    const auto addBox = [&](const QString& name, const QString& caption, int code, int otherCode) {
        const bool left = code == island::corvena;
        controls.checkBox(
            {.name = name,
             .rect = {left ? 0 : mydata._W / 2, bar.top(), mydata._W / 2, bar.height()},
             .on = mydata.provincia == code,
             .group = "RadioGroup1",
             .caption = caption,
             .fontSize = fontSize(),
             .align = left ? Align::Right : Align::Left,
             .onTurn = [this, code, otherCode](bool on) { chooseIsland(on ? code : otherCode); }});
    };
    addBox("locButton1", " Corvena", island::corvena, island::quilena);
    addBox("locButton2", "Quilena ", island::quilena, island::corvena);
}

void OlderPlacesList::chooseIsland(int code) {
    // Must be set before createList(), which takes its range from it.
    mydata.provincia = code;
    // Needed when a box was turned off: the choice then passes to the other box, which has to be
    // shown as on.
    controls.setOn(code == island::corvena ? "locButton1" : "locButton2", true);
    createList();
}

void OlderPlacesList::createList() {
    constexpr qreal rowHeight = 40;
    // Quilena gives rows 11 to 17, Corvena 0 to 10, and any other value the whole table of 18.
    const int first = mydata.provincia == island::quilena ? firstOnQuilena : 0;
    const int end =
        mydata.provincia == island::corvena ? firstOnQuilena : static_cast<int>(std::size(places));
    List::Rows rows;
    for (int row = first; row < end; ++row)
        rows.push_back({.caption = shortened(places[row].name, longAreaName), .icon = placeIcon});
    QRectF rect = layout.between(titleBar_.topBar().bottom(), titleBar_.bottomBar().top());
    // The list is no taller than its rows need: Quilena's 7 take 7 * 40 + 2 = 282. If the room
    // between the bars is smaller, that room is the limit.
    rect.setHeight(std::min(rect.height(), rowHeight * (end - first) + 2));
    // The index reported counts from the first row shown, so `first` is added back: index 2 in
    // Quilena's list is row 13, San Amaro.
    controls.list({.name = "menu1",
                   .rect = rect,
                   .theme = MyData::theme2,
                   .rows = std::move(rows),
                   .rowHeight = rowHeight,
                   .fill = Qt::white,
                   .ink = QColor::fromRgbF(0.1F, 0.1F, 0.1F),
                   .fontSize = 18,
                   .align = Align::Center,
                   .fadeIn = 500ms,
                   .onSelect = [this, first](int index) { select(first + index); }});
}

void OlderPlacesList::createTitle() {
    // languageId() gives 0 for an unknown code, and the maximum lifts that to 1, so such a
    // language gets the Spanish title.
    const int langID = std::max(languageId(mydata.lang), language::spanish);
    titleBar_.addTitle({.name = "title2", .caption = mapsTitle(app, langID), .size = fontSize()});
}

void OlderPlacesList::select(int row) {
    mydata.lastPage = scene::olderPlacesList;
    // The key names the map image and choice2 holds the full name, not the shortened caption. The
    // id counts over both islands, so Quilena itself is "12".
    mydata.choice2aID = places[row].key;
    mydata.choice2ID = QString::number(row + 1);
    mydata.choice2 = places[row].name;
    // The choice is stored at once, while the scene changes only 200 ms later.
    visit.after(200ms, [this] {
        mydata.backMenu = scene::olderPlacesList;
        gotoScene(scene::mapImagePage, Effect::CrossFade);
    });
}

} // namespace corvena
