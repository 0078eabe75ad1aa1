/*
 * Shows alerts one at a time: the front of the queue is on screen until its button is pressed.
 */
#include "platform/alerts.h"

#include "platform/controls/dialog.h"

namespace corvena {

void Alerts::show(Alert alert) {
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1)
        present();
}

void Alerts::present() {
    const Alert& alert = queue_.front();
    box_ = addDialog(
        layer_,
        {.title = alert.title, .text = alert.text, .button = alert.button, .onButton = [this] { close(); }});
}

void Alerts::close() {
    const Action onClose = std::move(queue_.front().onClose);
    queue_.pop_front();
    box_.remove();
    if (!queue_.empty())
        present();
    // Called last, so a handler that shows another alert finds the queue already settled.
    callIfSet(onClose);
}

} // namespace corvena
