#include "drive/screenshot.h"

#include "platform/native/quiet_start.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

namespace corvena {
namespace {

// Enough for the engine and the media player on a loaded machine.
constexpr Millis longestWait = 20s;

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

bool isSeen(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    return true;
}

/// Whether the engine has put a picture into each page that has loaded and can be seen: a page without one
/// hides nothing.
bool showsEveryPage(const Platform& platform, const QImage& picture) {
    const std::vector<Item> pages = platform.webViews.loadedPages();
    for (const Item& page : pages)
        page.setAlpha(0);
    const QImage behind = platform.display.grab();
    for (const Item& page : pages)
        page.setAlpha(1);
    return std::ranges::all_of(pages, [&](const Item& page) {
        const QQuickItem* item = page.native();
        const QRectF inWindow = item->mapRectToScene(item->boundingRect());
        const qreal ratio = picture.devicePixelRatio();
        const QRect area =
            QRectF(inWindow.topLeft() * ratio, inWindow.size() * ratio).toAlignedRect() & picture.rect();
        return !isSeen(item) || area.isEmpty() || picture.copy(area) != behind.copy(area);
    });
}

/// The web engine paints in its own time, and only while frames are being taken from it.
QImage grabOnceStill(const Platform& platform) {
    constexpr Millis stillness = 500ms;
    const Display& display = platform.display;
    const QDeadlineTimer patience(longestWait);
    QImage picture = display.grab();
    while (!showsEveryPage(platform, picture) && !patience.hasExpired()) {
        QTest::qWait(20);
        picture = display.grab();
    }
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
    return platform.webViews.showsPage() ? grabOnceStill(platform) : platform.display.grab();
}

} // namespace corvena
