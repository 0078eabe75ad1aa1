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

/// How many times longer the same work holds the event loop in this build than in the optimised one. The
/// sanitizers, which are built without optimisation, make it two to three times slower, and the hostile
/// journeys' holds vary most there; the bound keeps the benchmark's figure for the optimised build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double buildSlowdown = 3;
#else
inline constexpr double buildSlowdown = 1;
#endif

/// The bound that the benchmark holds the app to on the way through a long listing, in this build.
inline constexpr HoldMeter::Millis longestHold{50 * buildSlowdown};

} // namespace corvena
