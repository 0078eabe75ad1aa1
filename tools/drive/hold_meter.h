#pragma once

#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace corvena {

/// The longest stretch in which the event loop got to nothing else: what a user would feel as a freeze.
/// It never counts the turns that a busy machine gave to others while the thread was ready to run.
class HoldMeter {
public:
    using Millis = std::chrono::duration<double, std::milli>;

    enum class Counting {
        /// The thread's own work only, so that a busy machine adds nothing at all: a lock holder or a worker
        /// that waits for a core would lengthen a wait on it. What tests hold the app to.
        OwnWork,
        /// Its waits on a disk, a lock or a worker too: what a user feels, and what a quiet machine measures.
        WorkAndWaits,
    };

    explicit HoldMeter(Counting counting = Counting::OwnWork)
        : counting_(counting), schedule_(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {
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
    /// The time since some start that counts.
    [[nodiscard]] Millis heldTime() const {
        timespec now{};
        if (counting_ == Counting::OwnWork) {
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return Millis(static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
        }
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

    const Counting counting_;
    int schedule_;
    QTimer beat_;
    Millis lastBeat_{};
    Millis longest_{};
};

/// What the calling thread has asked the system to write since it began, in bytes: a count that a busy
/// machine leaves as it is.
[[nodiscard]] inline long long bytesWrittenByThisThread() {
    char text[512]{};
    const int io = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
    const ssize_t read = io >= 0 ? ::read(io, text, sizeof text - 1) : -1;
    if (io >= 0)
        ::close(io);
    long long written = 0;
    const char* line = read > 0 ? std::strstr(text, "wchar:") : nullptr;
    return line && std::sscanf(line, "wchar: %lld", &written) == 1 ? written : -1;
}

} // namespace corvena
