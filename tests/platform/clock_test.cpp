/*
 * Drives timers and fades on a clock that the test moves forward, then repeats one check on the
 * real clock. Virtual time lets the tests state exact milliseconds and order; real time is needed
 * to count the frames that the window asks for.
 */
#include "platform/display/shapes.h"
#include "support/bare_platform.h"

#include <QWindow>

namespace corvena {
namespace {

using VirtualClock = BarePlatform;

TEST_F(VirtualClock, TimersRunByTimeThenInTheOrderTheyWereSet) {
    const auto stamped = [this](const QString& name) {
        return [this, name] { log.append(name + QString::number(platform.clock.now().count())); };
    };
    // Declared ahead of the callback that captures it by reference, and given its timer
    // afterwards. At 30 ms the first callback cancels a timer that is already due, which must
    // still keep "cancelled" out of the log. The repeating timer runs at 20, 40 and 60 ms, then
    // stops after its three turns.
    Timer doomed;
    visit.after(30ms, [&] { doomed.cancel(); });
    visit.after(30ms, stamped("a"));
    doomed = visit.after(30ms, stamped("cancelled"));
    visit.after(30ms, stamped("b"));
    visit.every(20ms, stamped("r"), 3);
    pilot.wait(1s);
    EXPECT_THAT(log, ElementsAre("r20", "a30", "b30", "r40", "r60"));
    EXPECT_EQ(platform.clock.pendingTimers(), 0);
}

TEST_F(VirtualClock, CancelledTimerMayOwnOtherTimers) {
    auto owned = std::make_shared<Timers>(platform.clock);
    visit.after(10ms, [owned] {});
    owned->after(20ms, logs("owned"));
    // The callback now holds the last reference. Cancelling it destroys the inner Timers, and so
    // removes a second timer while the first cancellation is still going on.
    owned.reset();
    visit.cancelAllTimers();
    EXPECT_EQ(platform.clock.pendingTimers(), 0);
}

TEST_F(VirtualClock, FadeEndsAtFullStrengthEvenWhenStartedTwice) {
    const Item box = addShape(layer, {.rect = {0, 0, 50, 50}, .fill = Qt::white});
    box.fadeIn(400ms);
    pilot.wait(100ms);
    EXPECT_THAT(colorAt({9, 9}).red(), testing::AllOf(testing::Gt(20), testing::Lt(235)));
    box.fadeIn(400ms);
    // 450 ms outlasts the second fade of 400 ms, so neither fade may leave the box short of white.
    pilot.wait(450ms);
    EXPECT_EQ(colorAt({9, 9}), Qt::white);
}

class RealClock : public BarePlatform {
protected:
    RealClock() : BarePlatform({320, 480}, Time::Real) {}
};

TEST_F(RealClock, IdleScreenDrawsNoFrames) {
    struct FrameCounter : QObject {
        int frames = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            frames += event->type() == QEvent::UpdateRequest ? 1 : 0;
            // Counts the event without consuming it, so the window still draws.
            return false;
        }
    } counter;
    platform.display.window().installEventFilter(&counter);
    const List list = controls.list({.rect = {0, 0, 320, 300}, .rows = {{"one"}, {"two"}}, .fadeIn = 40ms});
    const Timer perFrame = visit.everyFrame(logs("frame"));
    // Waits for both conditions: the per-frame callback has run at least three times and the list
    // has finished its fade. The 20 s are a limit, not a delay.
    ASSERT_TRUE(pilot.waitUntil([&] { return log.size() > 2 && list.get("opacity") == 1; }, 20s));
    perFrame.cancel();
    EXPECT_GT(counter.frames, 0);

    // The frame that ends the fade may still be owed; none may follow, however often timers tick.
    counter.frames = 0;
    // The old "frame" entries must go, or the count of 15 below would include them.
    log.clear();
    visit.every(10ms, logs("tick"), 15);
    ASSERT_TRUE(pilot.waitUntil([&] { return log.size() == 15; }, 20s));
    EXPECT_LE(counter.frames, 1);
}

} // namespace
} // namespace corvena
