#pragma once

#include "platform/action.h"

#include <memory>
#include <utility>

namespace corvena {

/// Keeps a listener registered for as long as it exists.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Action end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        callIfSet(std::exchange(end_, std::exchange(other.end_, {})));
        return *this;
    }
    ~Subscription() { callIfSet(end_); }

private:
    Action end_;
};

/// Disarms callbacks that were handed to something that may outlive their owner.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [alive = std::weak_ptr(token_), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Disarms every callback guarded so far; later ones work again.
    void restart() { token_ = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>();
};

} // namespace corvena
