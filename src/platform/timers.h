#pragma once

#include "platform/action.h"

namespace corvena {

class Clock;

/// A handle on one timer. Dropping it leaves the timer running; cancelling a spent one does nothing.
class Timer {
public:
    Timer() = default;
    void cancel() const;

private:
    friend class Timers;
    Timer(Clock& clock, long id) : clock_(&clock), id_(id) {}

    Clock* clock_ = nullptr;
    long id_ = 0;
};

/// Starts timers and owns them: none of them fires once this object is gone.
class Timers {
public:
    static constexpr int forever = -1;

    explicit Timers(Clock& clock) : clock_(clock) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAllTimers(); }

    Timer after(Millis delay, Action action);
    Timer every(Millis period, Action action, int times = forever);
    /// Frames are drawn for as long as any such task is left, so cancel it when it has done its job.
    Timer everyFrame(Action action);

    void cancelAllTimers();

private:
    Clock& clock_;
};

} // namespace corvena
