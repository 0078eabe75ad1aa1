/*
 * Lists the beach areas of the current island and, on a tap, leaves the choice in `mydata` for the
 * beach list scene. didShow() draws the menu at once and adds the title and the buttons by timers
 * within the first 800 ms.
 */
#include "guide/beach_areas.h"

#include "patterns/framed_table.h"
#include "patterns/near_me_row.h"

namespace corvena {
namespace {

/// Each name is also the key by which the publisher knows the area, byte for byte.
QStringList beachAreas(int provincia) {
    QStringList areas;
    // Two separate tests, so a `provincia` that is neither island passes both and gets all six
    // areas, Corvena's five first.
    if (provincia != island::quilena)
        areas = {"Costa Norte", "Cabo Lanterna", "Las Salinas", "Puerto Corvena",
                 Fuse1::utf8_encode("Bah\355a del Sur")};
    if (provincia != island::corvena)
        areas.append("Quilena");
    return areas;
}

} // namespace

void BeachAreas::didShow() {
    const QString title = mydata.choice2 = MyData::addCategory.beaches[mydata.langID];
    const Action toMainMenu = opens(scene::mainMenu, Effect::FromTop);
    createMenu();
    visit.after(500ms, [this, title] { setBeachTitle(titleBar_, title, 24); });
    visit.after(650ms, [this] { createNearMeButton(*this); });
    visit.after(700ms, [this, toMainMenu] { titleBar_.addHome(toMainMenu, "optionsButton"); });
    visit.after(800ms, [this, toMainMenu] { titleBar_.addBack(toMainMenu); });
    titleBar_.keepInFront(1000ms);
}

void BeachAreas::createMenu() {
    const QStringList areas = beachAreas(mydata.provincia);
    std::vector<MarkerRow> rows;
    for (const QString& area : areas)
        rows.push_back({shortened(area, longAreaName)});
    // The callback owns copies of both lists because it runs after createMenu() has returned. A
    // tap on index 1 stores "2" as choice2ID, the shortened name as choice1 and the full name, the
    // publisher's key, as choice2.
    const auto choose = [this, areas, rows](int index) {
        mydata.changeItem = index + 1;
        mydata.choice1 = rows[index].caption;
        mydata.choice2ID = QString::number(index + 1);
        mydata.choice2 = areas[index];
    };
    addMarkerList(*this, {.rows = rows, .fontSize = 20, .onChoose = choose, .nextScene = scene::beachList});
}

void setBeachTitle(TitleBar& titleBar, const QString& text, int size) {
    titleBar.setTitle({.text = text, .size = size, .isLong = titleBar.exceedsLine(text, 12.5)});
}

} // namespace corvena
