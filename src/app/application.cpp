#include "app/application.h"

#include "app/scene_table.h"
#include "core/scene_names.h"
#include "core/screen_shape.h"

namespace corvena {
namespace {

DisplayConfig config(const Host& host) {
    return {.title = "CORVENA QUILENA APP",
            .content = contentSize(host.model, host.pixels),
            .imageSuffixes = {{"@4x", 3}, {"@2x", 1.5}},
            .defaultFont = MyData::font1,
            .icon = appImage("appIcon.png")};
}

} // namespace

Application::Application(const Options& options, const Settings& settings)
    : platform(options.host, config(options.host)), app(platform, settings), sync(app),
      modules(platform, sync) {
    platform.device.showDarkTranslucentStatusBar();
    platform.themes.load(MyData::theme);
    platform.themes.load(MyData::theme2);

    addScenes(app, sync);
    // Every other scene relies on what the splash scene sets up, so it is loaded even when it is skipped.
    platform.scenes.load(scene::splash);
    for (const QString& name : options.modules)
        modules.load(name);
    platform.scenes.gotoScene(options.scene.isEmpty() ? scene::splash : options.scene, Effect::None);
}

Application::~Application() {
    platform.scenes.shutDown();
}

} // namespace corvena
