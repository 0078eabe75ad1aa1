#pragma once

#include "platform/signals.h"

#include <QString>

namespace corvena {

/// Hands "tel:" and "mailto:" addresses to the desktop's handlers.
class Launcher {
public:
    /// With `launches` off the addresses are only announced through `opened`.
    explicit Launcher(bool launches) : launches_(launches) {}

    void openUrl(const QString& address) const;
    /// The system's mail-writing screen, with an empty recipient.
    void composeMail(const QString& subject, const QString& body) const;

    Signal<const QString&> opened;

private:
    bool launches_;
};

} // namespace corvena
