#pragma once

#include "legacy/diagnostic_module.h"
#include "platform/network_status.h"

namespace corvena {

/// Tells the kind of connection, and what the system reports about reaching a public host.
class NetworkInformation : public DiagnosticModule {
public:
    NetworkInformation(App& app, Visit& visit);

    void newView();

private:
    void showStatus(const NetworkStatus& status);
    [[nodiscard]] QString report() const;

    static constexpr auto emptySlot = " |";

    const Connection connection_ = app.fuse1.checkNetworkStatus();
    QString addressSlot_ = emptySlot;
    QStringList flagSlots_ = QStringList(6, emptySlot);
    Control box_;
};

} // namespace corvena
