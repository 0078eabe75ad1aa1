#pragma once

#include "platform/signals.h"

#include <QString>

#include <optional>

class QNetworkInformation;
class QObject;

namespace corvena {

enum class Connection { None, Mobile, Wifi };

enum class SystemBars { Default, LowProfile, ImmersiveSticky };

/// What the system tells about the device, and the events that it sends.
class Device {
public:
    /// What is left empty is asked of the system.
    Device(QString model, QString language, std::optional<Connection> connection);
    ~Device();

    [[nodiscard]] const QString& model() const { return model_; }
    /// The locale's language code, such as "de".
    [[nodiscard]] const QString& language() const { return language_; }
    [[nodiscard]] std::optional<int> androidApiLevel() const;

    /// Never touches the network. What the system can't tell counts as Wi-Fi.
    [[nodiscard]] Connection connection();
    /// Whether `connectionChanged` is ever sent.
    [[nodiscard]] bool reportsConnectionChanges();
    void simulateConnection(Connection connection);

    /// A desktop has no such bars, so these two only log the wish.
    void setSystemBars(SystemBars mode) const;
    void showDarkTranslucentStatusBar() const;
    /// The fullest screen that the system offers.
    void hideSystemBars() const;

    /// Ends the app as closing its window would.
    void requestExit() const { exitRequested.send(); }

    [[nodiscard]] int listenerCount() const;

    Signal<> resumed;
    Signal<> rotated;
    Signal<Connection> connectionChanged;
    Signal<> exitRequested;

private:
    QNetworkInformation* systemNetwork();

    QString model_;
    QString language_;
    std::optional<Connection> simulatedConnection_;
    std::optional<QNetworkInformation*> systemNetwork_;
    std::unique_ptr<QObject> connections_;
};

} // namespace corvena
