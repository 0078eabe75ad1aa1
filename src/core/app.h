#pragma once

#include "core/fuse1.h"
#include "core/gps1.h"
#include "core/mydata.h"
#include "core/settings.h"
#include "platform/platform.h"

namespace corvena {

/// What every scene is handed.
struct App {
    /// Fills `mydata` with the defaults of a launch.
    App(Platform& platform, Settings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Sets `device`, and initialises the analytics client with the key of that family.
    void initDeviceFamily();

    Platform& platform;
    const Settings settings;
    MyData mydata;
    Fuse1 fuse1;
    Gps1 gps1;
};

} // namespace corvena
