/*
 * Ties the menu's parts together: they don't know each other and report through callbacks given in
 * the constructor. didShow() then brings them in step by step with timers of the visit. A tap in
 * the grid goes through chooseCategory() to route(), which fills the choice fields of `mydata` and
 * opens a scene. Those fields are how the choice travels on, so they are set before gotoScene().
 */
#include "browse/main_menu/main_menu.h"

#include "browse/main_menu/menu_layout.h"
#include "browse/main_menu/weather_block.h"
#include "patterns/near_me_row.h"
#include "platform/display/shapes.h"

namespace corvena {
namespace {

constexpr int informationCategoryId = 19;
constexpr int mapsCategoryId = 21;

// Any code but Quilena's gives "Corvena", including the one for both islands. Where that matters,
// the caller has to test for it first, as route() does.
QString islandName(int provincia) {
    return provincia == island::quilena ? "Quilena" : "Corvena";
}

} // namespace

// Some callbacks use members that are constructed later, such as `promotions_` in the one for
// `options_`. That works as long as no part calls back from its own constructor. `header_` must
// exist before `banner_`, which is given it as parent.
MainMenu::MainMenu(App& app, Visit& visit, MainMenuRun& run)
    : Page(app, visit), run_(run), header_(addGroup(visit.layer())),
      options_(*this, [this](int code) { chooseIsland(code); }),
      promotions_(*this, [this] { getAllPromos(); }),
      banner_(*this, header_, [this] { return options_.isOpen(); }),
      grid_(*this, {.isPromoted = [this](const QString& id) { return promotions_.counts().isPromoted(id); },
                    .onDisturbed = [this] { options_.removeOptionsMenu(); },
                    .onChosen = [this] { chooseCategory(); }}),
      location_(app.gps1.listen()) {
    mydata.searchActive = false;
    // Asked for here rather than among the timers of didShow(), so the counts have a head start on
    // the grid, which looks them up for its stars.
    promotions_.checkPromo();
    app.platform.device.setSystemBars(SystemBars::Default);
}

void MainMenu::load(App& app, const MainMenuRun&) {
    app.platform.device.showDarkTranslucentStatusBar();
    app.platform.scenes.setRebuild(false);
    app.mydata.backMenu = scene::mainMenu;
    app.mydata.lastAdv.reset();
    app.mydata.lkLocal = false;
    app.mydata.pixKeep = false;
    app.initDeviceFamily();
}

void MainMenu::didShow() {
    logEvent("s5", {{"language", mydata.lang}});
    mydata.lastSelect = 1;
    visit.after(300ms, [this] { createAdBanner(); });
    visit.after(500ms, [this] { createNearMeButton(*this); });
    // The placeholder is drawn at 300 ms, ahead of the first advert. The failure count lives in
    // `run_`, outside the page, so a new page goes on counting where the last one stopped.
    visit.after(600ms, [this] { banner_.checkPublicidadData(run_.publicidadTry); });
    visit.after(700ms, [this] { grid_.createItemWindow(); });
    visit.after(800ms, [this] {
        createTitle();
        createTitleButtons();
    });
    // Set up after the title bar was filled at 800 ms, since the handler rebuilds the title and
    // brings the bar to the front. Assigning `location_` replaces the old subscription with a new
    // one.
    visit.after(1000ms, [this] {
        visit.onResumeOrRotate([this] {
            createTitle();
            titleBar_.toFront();
            location_ = app.gps1.listen();
        });
    });
}

void MainMenu::createAdBanner() {
    addImage(header_, {appImage("CQA_logo3.png"), MenuLayout(layout).logo}).setName("CQA_logo");
    banner_.showPlaceholder();
    header_.fadeIn(200ms);
    getWeatherInfo(*this, header_);
}

void MainMenu::createTitle() {
    titleBar_.setTitle({.text = islandName(mydata.provincia), .size = MyData::fontSize1 + 3});
    // The title is also rebuilt on resuming and on a change of island, so it has to stay hidden
    // while the search field is open.
    titleBar_.title().setVisible(!search_.isOpen());
}

void MainMenu::createTitleButtons() {
    titleBar_.addButton("options", TitleBar::Side::Right, icon::options,
                        [this] { options_.createOptionsMenu(); });
    titleBar_.addButton("searchButton", TitleBar::Side::Left, icon::search, [this] {
        search_.goSearch();
        titleBar_.title().setVisible(false);
    });
}

void MainMenu::chooseIsland(int code) {
    // exchange() stores the new island and returns the old one, so choosing the current island
    // again sends no request. The title and the grid are built anew in either case, and both read
    // `provincia`, which is why it is set first.
    if (std::exchange(mydata.provincia, code) != code)
        promotions_.checkPromo();
    createTitle();
    visit.after(600ms, [this] { grid_.createItemWindow(); });
}

void MainMenu::chooseCategory() {
    // This also cancels a button that is still due, so none appears in the 100 ms before the page
    // is left.
    promotions_.removeButton();
    visit.after(100ms, [this] { route(); });
}

void MainMenu::getAllPromos() {
    noteLeaving();
    gotoScene(scene::allPromotions, Effect::FromBottom);
}

void MainMenu::noteLeaving() {
    mydata.lastPage = scene::mainMenu;
    logEvent("menu1", {{"island", QString::number(mydata.provincia)}});
}

void MainMenu::route() {
    noteLeaving();
    logEvent("menu1w", {{"choice", mydata.choiceID}});
    // An id that is no number becomes 0, matches none of the special entries and is handled as a
    // category.
    const double id = mydata.choiceID.toDouble();
    if (id == informationCategoryId) {
        gotoScene(scene::informationPage, Effect::CrossFade);
    } else if (id == mapsCategoryId) {
        // With one island chosen the title becomes, for example, "Quilena Maps". With both, the
        // entry's own title stays.
        if (mydata.provincia != island::both)
            mydata.choice1 = islandName(mydata.provincia) + " Maps";
        gotoScene(scene::placesList, Effect::CrossFade);
    } else if (id == beachesEntryId) {
        routeToBeaches();
    } else if (id == photosEntryId) {
        mydata.choice2 = MyData::addCategory.photos[mydata.langID];
        gotoScene(scene::photoGallery, Effect::FromBottom);
    } else {
        routeToCategory();
    }
}

void MainMenu::routeToBeaches() {
    // Both islands together take this way too, as only Quilena skips the choice of an area.
    if (mydata.provincia != island::quilena) {
        mydata.choice2 = MyData::addCategory.beaches[mydata.langID];
        gotoScene(scene::beachAreas, Effect::CrossFade);
        return;
    }
    // The smaller island is a single beach area.
    mydata.choice2 = "Quilena";
    mydata.choice2ID = "11";
    gotoScene(scene::beachList, Effect::CrossFade);
}

void MainMenu::routeToCategory() {
    mydata.subCat = Catalogue(app.platform.files).hasSubcategories(mydata.choiceID);
    if (mydata.subCat) {
        gotoScene(scene::subcategoryList, Effect::CrossFade);
        return;
    }
    mydata.backMenu = scene::mainMenu;
    // A category without subcategories stands in for its own subcategory, so the listing finds its
    // id and title in the `choice2` fields.
    mydata.choice2ID = mydata.choiceID;
    mydata.choice2 = mydata.choice1;
    mydata.lastAdv.reset();
    gotoScene(scene::businessListing, Effect::CrossFade);
}

} // namespace corvena
