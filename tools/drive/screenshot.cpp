#include "drive/screenshot.h"

#include "platform/native/quiet_start.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

namespace corvena {
namespace {

constexpr Millis longestWait = 5s;

/// The offscreen renderer can't draw video, so for a shot this shows the frame that is due in its place.
class VideoStill : public QQuickPaintedItem {
public:
    explicit VideoStill(const VideoPlayer& player) : QQuickPaintedItem(player.native()) {
        const auto* sink = player.get("sink").value<QVideoSink*>();
        const auto isReady = [&] { return sink->videoFrame().isValid() || !player.isPlaying(); };
        if (QTest::qWaitFor(isReady, longestWait.count())) {
            const QuietStart quiet;
            frame_ = sink->videoFrame().toImage();
        }
        const QRectF room = player.get("visiblePart").toRectF();
        setSize(QSizeF(frame_.size()).scaled(room.size(), Qt::KeepAspectRatio));
        setPosition(room.center() - boundingRect().center());
        setTextureSize(mapRectToScene(boundingRect()).size().toSize());
    }

private:
    void paint(QPainter* painter) override {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(boundingRect(), frame_);
    }

    QImage frame_;
};

/// The web engine paints in its own time, and only while frames are being taken from it.
QImage grabOnceStill(const Display& display) {
    constexpr Millis stillness = 500ms;
    const QDeadlineTimer patience(longestWait);
    QImage picture = display.grab();
    for (QDeadlineTimer still(stillness); !still.hasExpired() && !patience.hasExpired();) {
        QTest::qWait(20);
        if (const QImage before = std::exchange(picture, display.grab()); before != picture)
            still.setRemainingTime(stillness);
    }
    return picture;
}

} // namespace

QImage takeScreenshot(const Platform& platform) {
    std::optional<VideoStill> still;
    if (platform.videos.newest())
        still.emplace(platform.videos.newest());
    return platform.webViews.showsPage() ? grabOnceStill(platform.display) : platform.display.grab();
}

} // namespace corvena
