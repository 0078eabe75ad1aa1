/*
 * Keeps listeners in a map under rising ids, so `send` calls them in the order they were added.
 * The map is shared with subscriptions only weakly, so a subscription that outlives the signal
 * finds nothing to erase.
 */
#pragma once

#include "platform/lifetime.h"

#include <map>

namespace corvena {

/// An event with any number of listeners, which may come and go while it is being sent.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription listen(Listener listener) {
        listeners_->emplace(++lastId_, std::move(listener));
        return Subscription([weak = std::weak_ptr(listeners_), id = lastId_] {
            if (const auto listeners = weak.lock())
                listeners->erase(id);
        });
    }

    void send(Args... args) const {
        // Walks a copy, so a listener can add or erase entries meanwhile; the check against the
        // live map skips those erased earlier in this round.
        const auto present = *listeners_;
        for (const auto& [id, listener] : present)
            if (listeners_->contains(id))
                listener(args...);
    }

    [[nodiscard]] int listenerCount() const { return static_cast<int>(listeners_->size()); }

private:
    using Listeners = std::map<long, Listener>;

    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    long lastId_ = 0;
};

} // namespace corvena
