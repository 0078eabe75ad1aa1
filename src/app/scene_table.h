#pragma once

namespace corvena {

struct App;
class Sync;

/// Tells the scene manager every scene by its name.
void addScenes(App& app, Sync& sync);

} // namespace corvena
