#pragma once

#include "app/modules.h"
#include "app/options.h"
#include "catalogue/sync.h"
#include "core/app.h"

namespace corvena {

/// One run of the whole app. Constructing it opens the window and asks for the first scene.
class Application {
public:
    Application(const Options& options, const Settings& settings);
    ~Application();

    Platform platform;
    App app;
    Sync sync;
    Modules modules;
};

} // namespace corvena
