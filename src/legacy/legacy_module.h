#pragma once

#include "patterns/page.h"

namespace corvena {

/// A scene in the older style, loaded afresh on every visit. Its constructor holds the load steps, `newView`
/// follows them at once, and `clean` runs however the scene is left. All three may be replaced by declaring
/// them; the timers, listeners and items need no cleaning, as they belong to the visit.
///
/// A module also declares its `backdrop`, the name of a picture.
class LegacyModule : public PagePart {
public:
    using PagePart::PagePart;

    void newView() {}
    void clean() {}

    /// The older scene changer. `effect` is "moveFromLeft", "moveFromRight", "moveFromTop" or
    /// "moveFromBottom"; any other changes the scene at once.
    void changeScene(const QString& name, const QString& effect) const;

    void logMemory() const;
};

/// Runs a module of the older style under the scene manager.
template <class Module>
class LegacyPage : public Page {
public:
    LegacyPage(App& app, Visit& visit, auto&... lasting) : Page(app, visit), module_(app, visit, lasting...) {
        module_.newView();
    }

    static void create(App& app, const Item& view, const auto&...) {
        addBackdrop(app, view, Module::backdrop);
    }
    void didShow() {}
    void willHide() {
        module_.clean();
        module_.logMemory();
    }

private:
    Module module_;
};

/// A sound that a module plays when it is loaded.
struct LoadSound {
    const char* file;
    int channel;

    void play(App& app) const { app.platform.audio.play(File::resource(file), channel); }
    void dispose(App& app) const { app.platform.audio.dispose(channel); }
};

inline constexpr LoadSound lowDrum{"sounds/mconga.wav", 2};
inline constexpr LoadSound highDrum{"sounds/econga.wav", 20};

inline constexpr QColor lightText(250, 250, 250);

} // namespace corvena
