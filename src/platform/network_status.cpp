/*
 * Turns each change of the device's connection into a status for one host. The host is never
 * contacted: only the kind of connection decides the flags.
 */
#include "platform/network_status.h"

#include <QUrl>

namespace corvena {

Subscription listenToHost(Device& device, const QString& hostAndPort,
                          std::function<void(const NetworkStatus&)> listener) {
    // The tcp scheme lets QUrl split the text, so "host:443" gives "host" without its port.
    return device.connectionChanged.listen(
        [host = QUrl("tcp://" + hostAndPort).host(), listener = std::move(listener)](Connection connection) {
            listener({.address = host,
                      .isReachable = connection != Connection::None,
                      .isReachableViaCellular = connection == Connection::Mobile,
                      .isReachableViaWiFi = connection == Connection::Wifi,
                      .isConnectionRequired = connection == Connection::None});
        });
}

} // namespace corvena
