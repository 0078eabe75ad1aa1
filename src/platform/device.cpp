/*
 * Answers questions about the device and turns Qt's system events into its own signals. The
 * network backend is loaded on the first question that needs it, and system changes of connection
 * are announced only from then on. The Qt connections hang on `connections_`, the last member and
 * so the first destroyed, which cuts them before the signals go.
 */
#include "platform/device.h"

#include "platform/log.h"

#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QScreen>

namespace corvena {

Device::Device(QString model, QString language, std::optional<Connection> connection)
    : model_(std::move(model)), language_(std::move(language)), simulatedConnection_(connection),
      connections_(std::make_unique<QObject>()) {
    if (language_.isEmpty())
        language_ = QLocale::system().name();
    // Keeps the language alone: "pt-BR" becomes "pt_BR" and then "pt".
    language_ = language_.replace(u'-', u'_').section(u'_', 0, 0).toLower();

    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, connections_.get(),
                     [this, away = false](Qt::ApplicationState state) mutable {
                         // Merely inactive is not away, so a brief loss of focus sends no
                         // `resumed`. Nor does the first activation, as `away` starts false.
                         if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                             away = true;
                         else if (state == Qt::ApplicationActive && std::exchange(away, false))
                             resumed.send();
                     });
    QObject::connect(QGuiApplication::primaryScreen(), &QScreen::orientationChanged, connections_.get(),
                     [this] { rotated.send(); });
}

// Defaulted here because the header only declares QObject, and unique_ptr needs the complete type
// to delete it.
Device::~Device() = default;

std::optional<int> Device::androidApiLevel() const {
#ifdef Q_OS_ANDROID
    return QNativeInterface::QAndroidApplication::sdkVersion();
#else
    return std::nullopt;
#endif
}

Connection Device::connection() {
    if (simulatedConnection_)
        return *simulatedConnection_;
    const QNetworkInformation* network = systemNetwork();
    if (!network)
        return Connection::Wifi;
    // Only a definite Disconnected counts as no connection; unknown or merely local reachability
    // goes on to the transport medium.
    if (network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return Connection::None;
    return network->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? Connection::Mobile
                                                                                        : Connection::Wifi;
}

bool Device::reportsConnectionChanges() {
    return simulatedConnection_ || systemNetwork();
}

void Device::simulateConnection(Connection connection) {
    simulatedConnection_ = connection;
    connectionChanged.send(connection);
}

void Device::setSystemBars(SystemBars mode) const {
    qCInfo(deviceLog) << "system bars in mode" << static_cast<int>(mode);
}

void Device::showDarkTranslucentStatusBar() const {
    qCInfo(deviceLog) << "status bar dark and translucent";
}

void Device::hideSystemBars() const {
    constexpr int firstImmersiveLevel = 19;
    // Without an API level, as on a desktop, the fallback equals the threshold and picks the
    // immersive mode.
    const bool immersive = androidApiLevel().value_or(firstImmersiveLevel) >= firstImmersiveLevel;
    setSystemBars(immersive ? SystemBars::ImmersiveSticky : SystemBars::LowProfile);
}

int Device::listenerCount() const {
    return resumed.listenerCount() + rotated.listenerCount() + connectionChanged.listenerCount();
}

QNetworkInformation* Device::systemNetwork() {
    // An empty optional means not tried yet, a null pointer inside it that no backend loaded. So
    // loading is tried once, and the change handlers are connected once.
    if (!systemNetwork_) {
        systemNetwork_ =
            QNetworkInformation::loadDefaultBackend() ? QNetworkInformation::instance() : nullptr;
        if (const QNetworkInformation* network = *systemNetwork_) {
            const auto announce = [this] { connectionChanged.send(connection()); };
            QObject::connect(network, &QNetworkInformation::reachabilityChanged, connections_.get(),
                             announce);
            QObject::connect(network, &QNetworkInformation::transportMediumChanged, connections_.get(),
                             announce);
        }
    }
    return *systemNetwork_;
}

} // namespace corvena
