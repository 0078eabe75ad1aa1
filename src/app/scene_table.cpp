/*
 * Pairs each scene's name with a factory and registers the pairs with the scene manager, so that
 * scenes can be asked for by name without the caller knowing their classes. The factories refer to
 * the app and, for the intros and sync tests, to the sync object rather than owning them. Both
 * must therefore outlive any making of scenes; `Application` sees to this by shutting the scenes
 * down in its destructor, before its members are destroyed.
 */
#include "app/scene_table.h"

#include "browse/all_promotions.h"
#include "browse/business_listing.h"
#include "browse/detail/business_detail.h"
#include "browse/main_menu/main_menu.h"
#include "browse/older/category_promotions.h"
#include "browse/search_results.h"
#include "browse/subcategory_list.h"
#include "guide/beach_areas.h"
#include "guide/beach_detail.h"
#include "guide/beach_list.h"
#include "guide/older/older_beach_list.h"
#include "guide/older/older_places_list.h"
#include "guide/photo_gallery.h"
#include "guide/places_list.h"
#include "legacy/article_titles.h"
#include "legacy/device_information.h"
#include "legacy/events_page.h"
#include "legacy/network_information.h"
#include "legacy/scene_template.h"
#include "legacy/sync_test_screen.h"
#include "shell/destination_chooser.h"
#include "shell/intro.h"
#include "shell/older/older_destination_chooser.h"
#include "shell/older/older_help.h"
#include "shell/older/older_language_chooser.h"
#include "shell/settings_page.h"
#include "shell/splash.h"
#include "web/live_pages.h"
#include "web/older/older_pages.h"
#include "web/older/video_page.h"

namespace corvena {

// `Application` calls this before it loads the splash scene and goes to the first one, as both are
// requested by names that are registered here. A new scene needs its constant among the scene
// names and a row in this table.
void addScenes(App& app, Sync& sync) {
    // What follows the app in a row is passed on for the scene, which lets one class serve several
    // names: `WebPage` stands in seven rows that differ only in the page they are given, and
    // `Intro` in two. `std::ref` hands over the one sync object itself instead of a copy.
    // Arguments such as `MainMenuRun()` are evaluated once, while the table is being built, and
    // not each time a scene is opened.
    const std::pair<const char*, SceneManager::Factory> table[] = {
        {scene::splash, [&app] { return std::make_unique<Splash>(app); }},
        {scene::firstRunIntro, sceneOf<Intro>(app, firstRunIntro, std::ref(sync))},
        {scene::updateIntro, sceneOf<Intro>(app, updateIntro, std::ref(sync))},
        {scene::destinationChooser, sceneOf<DestinationChooser>(app)},
        {scene::settings, sceneOf<SettingsPage>(app)},

        {scene::mainMenu, sceneOf<MainMenu>(app, MainMenuRun())},
        {scene::subcategoryList, sceneOf<SubcategoryList>(app)},
        {scene::businessListing, sceneOf<BusinessListing>(app)},
        {scene::businessDetail, sceneOf<BusinessDetail>(app)},
        {scene::searchResults, sceneOf<SearchResults>(app)},
        {scene::allPromotions, sceneOf<AllPromotions>(app)},
        {scene::categoryPromotions, sceneOf<CategoryPromotions>(app)},

        {scene::beachAreas, sceneOf<BeachAreas>(app)},
        {scene::beachList, sceneOf<BeachList>(app)},
        {scene::beachDetail, sceneOf<BeachDetail>(app)},
        {scene::photoGallery, sceneOf<PhotoGallery>(app, GalleryRun())},
        {scene::placesList, sceneOf<PlacesList>(app)},
        {scene::olderPlacesList, sceneOf<OlderPlacesList>(app)},
        {scene::olderBeachList, sceneOf<OlderBeachList>(app)},

        {scene::directionsPage, sceneOf<WebPage>(app, directionsPage)},
        {scene::businessSitePage, sceneOf<WebPage>(app, businessSitePage)},
        {scene::webAdvertPage, sceneOf<WebPage>(app, webAdvertPage)},
        {scene::informationPage, sceneOf<WebPage>(app, informationPage)},
        {scene::linksPage, sceneOf<WebPage>(app, linksPage)},
        {scene::mapPage, sceneOf<WebPage>(app, mapPage)},
        {scene::socialProfilePage, sceneOf<WebPage>(app, socialProfilePage)},
        {scene::olderBusinessSitePage, sceneOf<OlderWebPage>(app, olderBusinessSitePage)},
        {scene::mapImagePage, sceneOf<OlderWebPage>(app, mapImagePage)},
        {scene::video, sceneOf<VideoPage>(app)},

        {scene::olderDestinationChooser, sceneOf<OlderDestinationChooser>(app, GradientSwing())},
        {scene::olderLanguageChooser, sceneOf<OlderLanguageChooser>(app, OlderLanguageChooser::Mode())},
        {scene::olderHelp, sceneOf<OlderHelp>(app)},

        {scene::introSyncTest, sceneOf<LegacyPage<SyncTestScreen>>(app, introSyncTest, std::ref(sync))},
        {scene::updatesSyncTest, sceneOf<LegacyPage<SyncTestScreen>>(app, updatesSyncTest, std::ref(sync))},
        {scene::deviceInformation, sceneOf<LegacyPage<DeviceInformation>>(app)},
        {scene::networkInformation, sceneOf<LegacyPage<NetworkInformation>>(app)},
        {scene::articleTitles, sceneOf<LegacyPage<ArticleTitles>>(app)},
        {scene::eventsPage, sceneOf<LegacyPage<EventsPage>>(app)},
        {scene::sceneTemplate, sceneOf<SceneTemplate>(app)},
    };
    // The table is local and gone when this function returns, so the scene manager has to hold
    // factories of its own and must not keep references to these rows.
    for (const auto& [name, factory] : table)
        app.platform.scenes.add(name, factory);
    // Set after the loop, when the main menu is already registered under this name.
    app.platform.scenes.setFallback(scene::mainMenu);
}

} // namespace corvena
