#include "drive/hold_meter.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include <pthread.h>
#include <sched.h>

namespace corvena {
namespace {

using namespace std::chrono_literals;

/// Keeps the calling thread on a core until it has had `work` of it.
void compute(HoldMeter::Millis work) {
    const auto ownTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return HoldMeter::Millis(static_cast<double>(now.tv_sec) * 1e3 +
                                 static_cast<double>(now.tv_nsec) / 1e6);
    };
    for (const HoldMeter::Millis start = ownTime(); ownTime() - start < work;) {
    }
}

/// Runs `stretch` in the event loop among the meter's beats, and tells the meter's longest hold.
HoldMeter::Millis holdOf(HoldMeter::Counting counting, const std::function<void()>& stretch) {
    const HoldMeter meter(counting);
    bool done = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            stretch();
            done = true;
        },
        Qt::QueuedConnection);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (int beat = 0; beat < 5; ++beat)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return meter.longest();
}

using enum HoldMeter::Counting;

TEST(HoldMeter, CountsAWaitForAWorkerAsMuchAsWorkOfItsOwnWhenAskedTo) {
    const auto waitForAWorker = [] { std::thread([] { compute(80ms); }).join(); };
    EXPECT_GE(holdOf(WorkAndWaits, [] { compute(80ms); }), 80ms);
    EXPECT_GE(holdOf(WorkAndWaits, waitForAWorker), 80ms);
    EXPECT_GE(holdOf(OwnWork, [] { compute(80ms); }), 80ms);
    EXPECT_LT(holdOf(OwnWork, waitForAWorker), 40ms);
}

TEST(HoldMeter, LeavesOutTheTurnsThatABusyCoreGivesToOthers) {
    cpu_set_t former;
    ASSERT_EQ(sched_getaffinity(0, sizeof former, &former), 0);
    const auto restore = qScopeGuard([&] { sched_setaffinity(0, sizeof former, &former); });
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // A thread made now shares the one core with this one, and takes about half of its turns.
    std::atomic<bool> stop = false;
    std::thread rival([&] {
        while (!stop) {
        }
    });
    for (const HoldMeter::Counting counting : {OwnWork, WorkAndWaits}) {
        const HoldMeter::Millis held = holdOf(counting, [] { compute(80ms); });
        // The scheduler counts a turn in the queue from a moment that the wall clock may not reach at once,
        // so that a hold can read a few microseconds short of the work.
        EXPECT_GE(held, 79ms);
        EXPECT_LT(held, 120ms);
    }
    stop = true;
    rival.join();
}

} // namespace
} // namespace corvena
