#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace corvena {

/// Carries a signal that only QML declares to a C++ handler.
class Relay : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariant&)>;

    Relay(QObject* sender, Handler handler) : QObject(sender), handler_(std::move(handler)) {}

    void silence() { handler_ = {}; }

    Q_SLOT void fire(const QVariant& value = {}) {
        // A copy, because the handler may remove its own item and so silence this relay.
        if (const Handler handler = handler_)
            handler(value);
    }

private:
    Handler handler_;
};

} // namespace corvena
