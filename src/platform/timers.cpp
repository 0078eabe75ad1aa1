/*
 * Puts tasks on the shared clock under the address of the object that started them, so one timer
 * is cancelled by its id and a whole group by its owner.
 */
#include "platform/timers.h"

#include "platform/clock.h"

#include <algorithm>

namespace corvena {

void Timer::cancel() const {
    if (clock_)
        clock_->cancelIf([this](const Clock::Task& task) { return task.id == id_; });
}

Timer Timers::after(Millis delay, Action action) {
    return {clock_, clock_.schedule(this, delay, 1, std::move(action))};
}

Timer Timers::every(Millis period, Action action, int times) {
    // Nothing is scheduled for zero runs, and cancelling the empty handle does nothing.
    if (times == 0)
        return {};
    return {clock_, clock_.schedule(this, std::max(period, 1ms), times, std::move(action))};
}

Timer Timers::everyFrame(Action action) {
    return {clock_, clock_.addFrameTask(this, std::move(action))};
}

void Timers::cancelAllTimers() {
    clock_.cancelIf([this](const Clock::Task& task) { return task.owner == this; });
}

} // namespace corvena
