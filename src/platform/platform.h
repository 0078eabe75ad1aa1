#pragma once

#include "platform/alerts.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/controls/theme.h"
#include "platform/device.h"
#include "platform/display/display.h"
#include "platform/launcher.h"
#include "platform/location.h"
#include "platform/native/audio.h"
#include "platform/native/video_player.h"
#include "platform/native/web_view.h"
#include "platform/network/http.h"
#include "platform/scene_manager.h"

namespace corvena {

/// What the host says in the device's place. What is left empty is asked of the system.
struct Host {
    QString dataDir;
    QString model = "Phone";
    QSize pixels{720, 1280};
    QString language;
    std::optional<LocationEvent> location;
    std::optional<Connection> connection;
    Time time = Time::Real;
    WebEngine webEngine = WebEngine::Real;
    /// Run by a program, not a person: the window has the device's exact size and no other app is launched.
    bool driven = false;
};

/// Call before the application object is made.
void prepareProcess();

/// Whether a window can be opened at all; Qt would abort over it with several lines of advice.
[[nodiscard]] bool hasDisplay();

/// Every facility of the device, in the order in which they depend on each other.
class Platform {
public:
    Platform(const Host& host, const DisplayConfig& config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// All registered listeners: of frames, location, connection, resume and orientation.
    [[nodiscard]] int listenerCount() const;

    Clock clock;
    Files files;
    /// Whatever makes the disk keep what was written runs here, off the GUI thread.
    DiskQueue disk;
    Device device;
    Location location;
    Http http;
    Launcher launcher;
    Analytics analytics;
    SocialSdk social;
    Display display;
    Themes themes;
    Alerts alerts;
    WebViews webViews;
    Audio audio;
    Videos videos;
    SceneManager scenes;
};

} // namespace corvena
