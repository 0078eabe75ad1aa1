/*
 * Runs the app from the command line. Options are read before the display is looked for, so help
 * and complaints about bad options work without one.
 */
#include "app/application.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace corvena;
    const Options options = optionsOrExit("corvena", argumentsOf(argc, argv));
    if (!hasDisplay()) {
        std::fputs("corvena: there is no display to open a window on (DISPLAY is not set)\n", stderr);
        return 1;
    }
    const Settings settings = Settings::from(QProcessEnvironment::systemEnvironment());

    prepareProcess();
    QGuiApplication::setDesktopFileName(settings.packageId);
    const QGuiApplication qt(argc, argv);
    Application application(options, settings);
    // Declared after the application, and so released before the device it listens to is
    // destroyed.
    const Subscription exit = application.platform.device.exitRequested.listen(QGuiApplication::quit);
    return QGuiApplication::exec();
}
