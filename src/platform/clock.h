#pragma once

#include "platform/action.h"

#include <QElapsedTimer>

#include <map>
#include <memory>

class QAbstractAnimation;
class QTimer;

namespace corvena {

enum class Time { Real, Virtual };

/// The one clock behind timers, fades and flicks. Virtual time moves only when `advance` is called.
/// Work is put on it through `Timers`.
class Clock {
public:
    explicit Clock(Time time);
    ~Clock();

    /// The time since the app started.
    [[nodiscard]] Millis now() const;
    [[nodiscard]] int pendingTimers() const { return static_cast<int>(timers_.size()); }
    [[nodiscard]] int frameListeners() const { return static_cast<int>(frameTasks_.size()); }

    /// Runs the timers that are due, and answers whether there were any.
    bool runDue();

    /// Moves virtual time to the next timer or frame, but not beyond `limit`.
    void advance(Millis limit);

private:
    friend class Timer;
    friend class Timers;
    class VirtualFrames;

    struct Task {
        long id;
        const void* owner;
        Action action;
        Millis period;
        int runsLeft;
    };

    long schedule(const void* owner, Millis period, int runs, Action action);
    long addFrameTask(const void* owner, Action action);
    void cancelIf(const std::function<bool(const Task&)>& doomed);
    void runFrameTasks();
    void armWakeUp();

    QElapsedTimer sinceStart_;
    Millis virtualNow_{0};
    long lastId_ = 0;
    std::multimap<Millis, Task> timers_; // Timers due at one instant run in the order they were set.
    std::map<long, Task> frameTasks_;
    std::unique_ptr<VirtualFrames> virtualFrames_;
    std::unique_ptr<QTimer> wakeUp_;
    std::unique_ptr<QAbstractAnimation> frameTicker_;
};

} // namespace corvena
