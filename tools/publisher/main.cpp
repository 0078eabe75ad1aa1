#include "publisher/stand_in.h"

#include <QGuiApplication>

#include <csignal>
#include <iostream>

namespace {

/// Port 0 when none is asked for; nothing when the arguments make no sense.
std::optional<int> portFrom(const QStringList& arguments) {
    if (arguments.isEmpty())
        return 0;
    if (arguments.size() != 2 || arguments[0] != "--port")
        return std::nullopt;
    bool isPort = false;
    const int port = arguments[1].toUShort(&isPort);
    return isPort ? std::optional(port) : std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto port = portFrom(QStringList(argv + 1, argv + argc));
    if (!port) {
        std::cerr << "usage: corvena-publisher [--port N], with N from 0 to 65535\n";
        return 2;
    }

    // Blocked before any thread starts, these signals reach only the wait below.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    // Painting text needs an application object, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication application(argc, argv);

    try {
        const corvena::publisher::StandIn standIn(*port);
        std::cout << standIn.root().toStdString() << '\n' << std::flush;
        int received = 0;
        sigwait(&endSignals, &received);
    } catch (const std::runtime_error& error) {
        std::cerr << "corvena-publisher: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
