#pragma once

#include "platform/display/item.h"

#include <deque>

namespace corvena {

struct Alert {
    QString title;
    QString text;
    QString button;
    Action onClose;
};

/// Native alerts: one stands in front of everything, and the rest wait their turn.
class Alerts {
public:
    explicit Alerts(Item layer) : layer_(std::move(layer)) {}

    void show(Alert alert);
    [[nodiscard]] const Alert* inFront() const { return queue_.empty() ? nullptr : &queue_.front(); }

private:
    void present();
    void close();

    Item layer_;
    Item box_;
    std::deque<Alert> queue_;
};

} // namespace corvena
