#include "app/application.h"
#include "first_frame.h"

#include <QGuiApplication>

/// The app as it is shipped, except that its window keeps the device's size and it tells of its first frame.
int main(int argc, char** argv) {
    using namespace corvena;
    Options options = optionsOrExit("corvena-bench-app", argumentsOf(argc, argv));
    options.host.driven = true;
    prepareProcess();
    const QGuiApplication qt(argc, argv);
    Application application(options, Settings::from(QProcessEnvironment::systemEnvironment()));
    Platform& platform = application.platform;
    announceFirstFrame(dynamic_cast<QQuickWindow&>(platform.display.window()),
                       [&] { return !platform.scenes.current().isEmpty(); });
    return QGuiApplication::exec();
}
