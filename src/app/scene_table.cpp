#include "app/scene_table.h"

#include "shell/destination_chooser.h"
#include "shell/intro.h"
#include "shell/settings_page.h"
#include "shell/splash.h"
#include "web/live_pages.h"
#include "web/older/older_pages.h"

namespace corvena {

void addScenes(App& app, Sync& sync) {
    const std::pair<const char*, SceneManager::Factory> table[] = {
        {scene::splash, [&app] { return std::make_unique<Splash>(app); }},
        {scene::firstRunIntro, sceneOf<Intro>(app, firstRunIntro, std::ref(sync))},
        {scene::updateIntro, sceneOf<Intro>(app, updateIntro, std::ref(sync))},
        {scene::destinationChooser, sceneOf<DestinationChooser>(app)},
        {scene::settings, sceneOf<SettingsPage>(app)},
        {scene::directionsPage, sceneOf<WebPage>(app, directionsPage)},
        {scene::businessSitePage, sceneOf<WebPage>(app, businessSitePage)},
        {scene::webAdvertPage, sceneOf<WebPage>(app, webAdvertPage)},
        {scene::informationPage, sceneOf<WebPage>(app, informationPage)},
        {scene::linksPage, sceneOf<WebPage>(app, linksPage)},
        {scene::mapPage, sceneOf<WebPage>(app, mapPage)},
        {scene::socialProfilePage, sceneOf<WebPage>(app, socialProfilePage)},
        {scene::olderBusinessSitePage, sceneOf<OlderWebPage>(app, olderBusinessSitePage)},
        {scene::mapImagePage, sceneOf<OlderWebPage>(app, mapImagePage)},
    };
    for (const auto& [name, factory] : table)
        app.platform.scenes.add(name, factory);
    app.platform.scenes.setFallback(scene::mainMenu);
}

} // namespace corvena
