#pragma once

#include <chrono>
#include <functional>

namespace corvena {

using namespace std::chrono_literals;

using Millis = std::chrono::milliseconds;
using Action = std::function<void()>;

/// Calls a handler that the caller was free to leave out.
template <class Handler, class... Args>
void callIfSet(const Handler& handler, Args&&... args) {
    if (handler)
        handler(std::forward<Args>(args)...);
}

} // namespace corvena
