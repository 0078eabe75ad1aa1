/*
 * Runs timers, sorted by due time, and frame tasks from one source of time. In real time a
 * single-shot QTimer is armed for the earliest timer and calls runDue, which arms it again. In
 * virtual time there is no such QTimer: time moves through advance, due timers wait for a call of
 * runDue, and Qt's animations, the frame ticker included, follow virtualNow_.
 */
#include "platform/clock.h"

#include <QAbstractAnimation>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace corvena {
namespace {

constexpr Millis virtualFrame = 16ms;

/// An endless animation, so that Qt calls back once a frame and keeps frames coming only while it runs.
class FrameTicker : public QAbstractAnimation {
public:
    explicit FrameTicker(Action onFrame) : onFrame_(std::move(onFrame)) {}
    int duration() const override { return -1; }

private:
    void updateCurrentTime(int elapsed) override {
        if (elapsed > 0) // Starting reports time 0, which is no frame.
            onFrame_();
    }

    Action onFrame_;
};

} // namespace

/// Puts all of Qt's animations on virtual time.
class Clock::VirtualFrames : public QAnimationDriver {
public:
    explicit VirtualFrames(const Millis& now) : now_(now) { install(); }
    qint64 elapsed() const override { return (now_ - started_).count(); }

private:
    void start() override {
        started_ = now_;
        QAnimationDriver::start();
    }

    const Millis& now_;
    Millis started_{0};
};

Clock::Clock(Time time) : frameTicker_(std::make_unique<FrameTicker>([this] { runFrameTasks(); })) {
    sinceStart_.start();
    if (time == Time::Virtual) {
        virtualFrames_ = std::make_unique<VirtualFrames>(virtualNow_);
        return;
    }
    wakeUp_ = std::make_unique<QTimer>();
    wakeUp_->setSingleShot(true);
    wakeUp_->setTimerType(Qt::PreciseTimer);
    wakeUp_->callOnTimeout([this] { runDue(); });
}

Clock::~Clock() = default;

Millis Clock::now() const {
    return virtualFrames_ ? virtualNow_ : Millis(sinceStart_.elapsed());
}

bool Clock::runDue() {
    const Millis instant = now();
    bool ran = false;
    while (!timers_.empty() && timers_.begin()->first <= instant) {
        auto timer = timers_.extract(timers_.begin());
        Task& task = timer.mapped();
        // A copy, because the action may cancel its own timer and so destroy the task while it
        // runs.
        const Action action = task.action;
        // A negative count repeats without end and is left untouched. A count of 3 goes to 2, 1
        // and 0, and at 0 the timer is not put back.
        if (task.runsLeft < 0 || --task.runsLeft > 0) {
            // After a stall a repeating timer carries on from now instead of catching up in a burst.
            const Millis next = timer.key() + task.period;
            // A timer due at 100 with a period of 50, reached at 320, runs once and is next due at
            // 370.
            timer.key() = next > instant ? next : instant + task.period;
            timers_.insert(std::move(timer));
        }
        action();
        ran = true;
    }
    armWakeUp();
    return ran;
}

// For virtual time only, since virtualFrames_ is null otherwise. At 100, with a timer due at 110,
// animations running and a limit of 500, time moves to 110, ahead of the frame at 116.
void Clock::advance(Millis limit) {
    Millis next = limit;
    if (!timers_.empty())
        next = std::min(next, timers_.begin()->first);
    if (virtualFrames_->isRunning())
        next = std::min(next, virtualNow_ + virtualFrame);
    // An overdue timer must not turn time back.
    virtualNow_ = std::max(next, virtualNow_);
    if (virtualFrames_->isRunning())
        virtualFrames_->advance();
}

long Clock::schedule(const void* owner, Millis period, int runs, Action action) {
    timers_.emplace(now() + period, Task{++lastId_, owner, std::move(action), period, runs});
    armWakeUp();
    return lastId_;
}

long Clock::addFrameTask(const void* owner, Action action) {
    ++lastId_;
    frameTasks_.emplace(lastId_, Task{.id = lastId_, .owner = owner, .action = std::move(action)});
    frameTicker_->start();
    return lastId_;
}

void Clock::cancelIf(const std::function<bool(const Task&)>& doomed) {
    // The actions die only after the sweep, because what they own may cancel timers in its turn.
    std::vector<Action> cancelled;
    const auto sweep = [&](auto& tasks) {
        // The iterator steps on before its node is extracted, because extracting makes it invalid.
        for (auto each = tasks.begin(); each != tasks.end();)
            if (doomed(each->second))
                cancelled.push_back(std::move(tasks.extract(each++).mapped().action));
            else
                ++each;
    };
    sweep(timers_);
    sweep(frameTasks_);
    if (frameTasks_.empty())
        frameTicker_->stop();
}

void Clock::runFrameTasks() {
    // Tasks may add or cancel others, so the loop walks a copy: a new task waits for the next
    // frame, and one cancelled meanwhile is skipped.
    const auto present = frameTasks_;
    for (const auto& [id, task] : present)
        if (frameTasks_.contains(id))
            task.action();
}

void Clock::armWakeUp() {
    // An overdue timer gives 0. Waking after the hour's cap, before anything is due, only makes
    // runDue arm the timer again.
    if (wakeUp_ && !timers_.empty())
        wakeUp_->start(std::clamp<Millis>(timers_.begin()->first - now(), 0ms, 1h));
}

} // namespace corvena
