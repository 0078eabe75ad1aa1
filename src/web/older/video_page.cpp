/*
 * Plays a video from an address in mydata, with buttons to jump to its first second, pause and
 * play. didShow works by timers: title and player at 600 ms, back and home at 1100 ms. willHide
 * pauses the player.
 */
#include "web/older/video_page.h"

#include "patterns/detail_page.h"

namespace corvena {

void VideoPage::didShow() {
    visit.after(600ms, [this] {
        titleBar_.setTitle({.text = "InfoApp", .size = MyData::fontSize1 + 3});
        startVideo();
    });
    titleBar_.keepInFront(1000ms);
    visit.after(1100ms, [this] {
        // lastPage is read when this timer runs, not when Back is tapped.
        titleBar_.addBack(opens(mydata.lastPage, Effect::CrossFade));
        titleBar_.addHome(opens(scene::mainMenu, Effect::CrossFade));
    });
}

void VideoPage::startVideo() {
    // Captures this alone and no local, so the player can keep it after startVideo returns.
    const auto showError = [this](const QString& message) {
        app.platform.alerts.show({.title = "Error!", .text = message, .button = "OK"});
    };
    player_ = app.platform.videos.add(
        visit.layer(),
        {.rect = playerRect(), .address = mydata.videos1 + "instructions.mp4", .onError = showError});
    player_.play();
    addTransportButtons(
        *this, layout.screen.bottom() - 75, [this] { player_.seekTo(1s); }, [this] { player_.pause(); },
        [this] { player_.play(); });
}

QRectF VideoPage::playerRect() const {
    // screen2 is tested first and wins over screenW. The sizes are 864 by 486, 608 by 342 and 704
    // by 396, all 16:9.
    const qreal scale = mydata.screen2 ? 1.35 : mydata.screenW ? 0.95 : 1.1;
    QRectF rect({}, QSizeF(640, 360) * scale);
    rect.moveCenter(layout.content.center() + QPointF(0, mydata.screen2 ? 20 : 0));
    return rect;
}

} // namespace corvena
