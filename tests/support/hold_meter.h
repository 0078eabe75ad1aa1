#pragma once

#include <QTimer>

#include <chrono>
#include <ctime>

namespace corvena {

/// The longest stretch in which the event loop got to nothing else: what a user would feel as a freeze.
/// It counts the thread's own work, so that a busy machine that lends the core elsewhere doesn't add to it.
class HoldMeter {
public:
    using Millis = std::chrono::duration<double, std::milli>;

    HoldMeter() {
        lastBeat_ = threadTime();
        beat_.callOnTimeout([this] {
            longest_ = std::max(longest_, threadTime() - lastBeat_);
            lastBeat_ = threadTime();
        });
        beat_.start(1);
    }

    [[nodiscard]] Millis longest() const { return longest_; }

private:
    static Millis threadTime() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return Millis(static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
    }

    QTimer beat_;
    Millis lastBeat_{};
    Millis longest_{};
};

/// The bound that the benchmark holds the app to on the way through a long listing.
inline constexpr HoldMeter::Millis longestHold{50};

} // namespace corvena
