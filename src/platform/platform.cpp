#include "platform/platform.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace corvena {
namespace {

QString resourceDir() {
    return QCoreApplication::applicationDirPath() + "/../share/corvena";
}

} // namespace

void prepareProcess() {
    prepareWebEngine();
    QCoreApplication::setApplicationName("corvena");
    // Our QML is small enough to compile as it is needed, and the app then writes only to its own folders.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // A broken picture from a server is drawn as a placeholder; the decoders needn't complain as well.
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false\nqt.gui.icc*=false");
}

bool hasDisplay() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

Platform::Platform(const Host& host, const DisplayConfig& config)
    : clock(host.time), files(resourceDir(), host.dataDir),
      device(host.model, host.language, host.connection), location(clock, host.location),
      http(clock, files, disk), launcher(!host.driven), social(clock),
      display(clock, files, host.pixels, config), themes(files), alerts(display.alertLayer()),
      webViews(host.webEngine), audio(files, display), scenes(*this) {
    http.keep([this] { return display.shownPictures(); });
    display.show(host.driven ? WindowSize::Exact : WindowSize::FitDesktop, [this] { device.resumed.send(); });
}

Platform::~Platform() {
    // A file written on the disk's thread tells the folders' keeper, which goes before the disk's thread.
    disk.finish();
}

int Platform::listenerCount() const {
    return clock.frameListeners() + location.listenerCount() + device.listenerCount();
}

} // namespace corvena
