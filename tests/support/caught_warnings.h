#pragma once

#include <QStringList>

#include <utility>

namespace corvena {

/// While it exists, Qt's warnings are kept here instead of going to the handler before it, which fails the
/// test. One at a time.
class CaughtWarnings {
public:
    CaughtWarnings() : earlier_(qInstallMessageHandler(keep)) { kept().clear(); }
    ~CaughtWarnings() {
        qInstallMessageHandler(earlier_);
        kept().clear();
    }
    CaughtWarnings(const CaughtWarnings&) = delete;
    CaughtWarnings& operator=(const CaughtWarnings&) = delete;

    /// The warnings since the last call, oldest first.
    [[nodiscard]] QStringList take() { return std::exchange(kept(), {}); }

private:
    static QStringList& kept() {
        static QStringList warnings;
        return warnings;
    }
    static void keep(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            kept().append(message);
    }

    QtMessageHandler earlier_;
};

} // namespace corvena
