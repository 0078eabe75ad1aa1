#pragma once

#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace corvena {

/// The longest stretch in which the event loop got to nothing else: what a user would feel as a freeze.
/// It counts the thread's own work and its waits, on a disk, a lock or a worker, but not the turns that a
/// busy machine gave to others while the thread was ready to run, so that load elsewhere adds nothing.
class HoldMeter {
public:
    using Millis = std::chrono::duration<double, std::milli>;

    HoldMeter() : schedule_(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {
        lastBeat_ = heldTime();
        beat_.callOnTimeout([this] {
            const Millis now = heldTime();
            longest_ = std::max(longest_, now - lastBeat_);
            lastBeat_ = now;
        });
        beat_.start(1);
    }
    ~HoldMeter() { ::close(schedule_); }
    HoldMeter(const HoldMeter&) = delete;
    HoldMeter& operator=(const HoldMeter&) = delete;

    [[nodiscard]] Millis longest() const { return longest_; }

private:
    /// The time since some start, less what the thread has spent waiting for a core.
    [[nodiscard]] Millis heldTime() const {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double wall = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
        return Millis((wall - static_cast<double>(waitedForACore())) / 1e6);
    }

    /// In nanoseconds, from the scheduler's count of this thread: its time on a core, then in the queue.
    [[nodiscard]] long long waitedForACore() const {
        char text[96]{};
        long long onCore = 0;
        long long queued = 0;
        if (::pread(schedule_, text, sizeof text - 1, 0) <= 0 ||
            std::sscanf(text, "%lld %lld", &onCore, &queued) != 2)
            return 0;
        return queued;
    }

    int schedule_;
    QTimer beat_;
    Millis lastBeat_{};
    Millis longest_{};
};

} // namespace corvena
