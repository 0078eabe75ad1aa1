#include "app/scene_table.h"

#include "shell/destination_chooser.h"
#include "shell/intro.h"
#include "shell/settings_page.h"
#include "shell/splash.h"

namespace corvena {

void addScenes(App& app, Sync& sync) {
    const std::pair<const char*, SceneManager::Factory> table[] = {
        {scene::splash, [&app] { return std::make_unique<Splash>(app); }},
        {scene::firstRunIntro, sceneOf<Intro>(app, firstRunIntro, std::ref(sync))},
        {scene::updateIntro, sceneOf<Intro>(app, updateIntro, std::ref(sync))},
        {scene::destinationChooser, sceneOf<DestinationChooser>(app)},
        {scene::settings, sceneOf<SettingsPage>(app)},
    };
    for (const auto& [name, factory] : table)
        app.platform.scenes.add(name, factory);
    app.platform.scenes.setFallback(scene::mainMenu);
}

} // namespace corvena
