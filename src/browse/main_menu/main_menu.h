#pragma once

#include "browse/main_menu/banner_rotation.h"
#include "browse/main_menu/category_grid.h"
#include "browse/main_menu/menu_promotions.h"
#include "browse/main_menu/options_window.h"
#include "browse/search_field.h"
#include "patterns/title_bar.h"

namespace corvena {

struct MainMenuRun {
    int publicidadTry = 0;
};

/// The hub of the app. It times its parts and routes a tap on a category.
class MainMenu : public Page {
public:
    MainMenu(App& app, Visit& visit, MainMenuRun& run);

    static void load(App& app, const MainMenuRun&);
    void didShow();
    void willHide() { mydata.lastPage = scene::mainMenu; }
    static void didHide(App& app, const MainMenuRun&) { app.platform.device.hideSystemBars(); }

private:
    void createAdBanner();
    void createTitle();
    void createTitleButtons();
    void chooseIsland(int code);
    void chooseCategory();
    void getAllPromos();
    void noteLeaving();
    void route();
    void routeToBeaches();
    void routeToCategory();

    MainMenuRun& run_;
    Item header_; // Lies under all that comes later, so the options window stays in front of a new advert.
    TitleBar titleBar_{*this};
    SearchField search_{*this};
    OptionsWindow options_;
    MenuPromotions promotions_;
    BannerRotation banner_;
    CategoryGrid grid_;
    Subscription location_;
};

} // namespace corvena
