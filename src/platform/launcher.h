#pragma once

#include "platform/signals.h"

#include <QString>

class QUrl;

namespace corvena {

/// Hands "tel:" and "mailto:" addresses to the desktop's handlers.
class Launcher {
public:
    /// Gives the address to a program; false when there is none that takes it.
    using HandOver = std::function<bool(const QUrl&)>;

    /// With `launches` off the addresses are only announced through `opened`.
    explicit Launcher(bool launches);

    void openUrl(const QString& address) const;
    /// The system's mail-writing screen, with an empty recipient.
    void composeMail(const QString& subject, const QString& body) const;

    Signal<const QString&> opened;
    /// An address that no program took.
    Signal<const QString&> refused;

    /// The desktop's handlers; empty when nothing is launched. A test may put a program of its own here.
    HandOver handOver;
};

} // namespace corvena
