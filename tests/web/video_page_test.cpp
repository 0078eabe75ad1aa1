/*
 * Plays the video scene once with its file in place, stopping it, jumping and going back, and once
 * with a 404 in its stead. Playback is polled through soon() for up to 20 seconds of real time,
 * while the arrival of the scene's pieces is checked at fixed delays.
 */
#include "support/journey.h"

#include <QImage>
#include <QTest>

namespace corvena {
namespace {

class Video : public Journey {
protected:
    [[nodiscard]] const VideoPlayer& player() const { return platform().videos.newest(); }
    /// The player runs on the wall clock.
    static bool soon(const std::function<bool()>& happened) { return QTest::qWaitFor(happened, 20'000); }
};

TEST_F(Video, PlaysPausesAndJumpsToItsFirstSecond) {
    arriveAt(scene::video, [](MyData& mydata) { mydata.lastPage = scene::settings; });
    const QPoint middle = platform().display.toWindow({mydata()._W / 2, mydata()._H / 2}).toPoint();
    // Sampled before the step in which the player is due, so that a different colour later shows a
    // picture being drawn.
    const QRgb backdrop = app->shot().pixel(middle);
    expectAfter(600ms, [&] { return player() && texts().contains("InfoApp"); });
    EXPECT_EQ(player().rect().size(), QSizeF(704, 396));
    ASSERT_TRUE(soon([&] { return player().position() > 0ms; }));
    EXPECT_NE(app->shot().pixel(middle), backdrop);

    // Stopping first holds the position still, so the polls below can't run past the exact 1s.
    app->tap("stopButton");
    EXPECT_FALSE(player().isPlaying());
    app->tap("leftButton");
    EXPECT_TRUE(soon([&] { return player().position() == 1s; })) << player().position().count();
    app->tap("rightButton");
    EXPECT_TRUE(soon([&] { return player().position() > 1s; }));
    EXPECT_EQ(alert(), "");

    expectAfter(500ms, [&] { return controls().contains("backButton"); });
    app->tap("backButton");
    EXPECT_EQ(currentScene(), scene::settings);
    EXPECT_FALSE(player());
}

TEST_F(Video, AMissingFileRaisesOneAlertAndTheSceneStays) {
    // Set before the arrival, so that the scene's request already meets the 404.
    publisher.answer("instructions.mp4", "", 404);
    arriveAt(scene::video);
    app->wait(1100ms);
    ASSERT_NE(alert(), "");
    EXPECT_EQ(platform().alerts.inFront()->title, "Error!");

    app->tapText("OK");
    app->wait(1s);
    EXPECT_EQ(alert(), "");
    EXPECT_THAT(controls(), IsSupersetOf({"homeButton", "rightButton"}));
}

} // namespace
} // namespace corvena
