#pragma once

#include "platform/device.h"

namespace corvena {

/// How a host can be reached, judged from the system's connection alone.
struct NetworkStatus {
    QString address;
    bool isReachable = false;
    bool isReachableViaCellular = false;
    bool isReachableViaWiFi = false;
    /// A connection has to be made first. No supported system makes one by itself or asks the user for one.
    bool isConnectionRequired = false;
    bool isConnectionOnDemand = false;
    bool isInteractionRequired = false;
};

/// Sends the status of "host" or "host:port" whenever the connection changes.
Subscription listenToHost(Device& device, const QString& hostAndPort,
                          std::function<void(const NetworkStatus&)> listener);

} // namespace corvena
