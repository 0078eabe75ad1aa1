/*
 * Builds players from the "Video" component and keeps a handle to the newest.
 */
#include "platform/native/video_player.h"

#include "platform/display/stage.h"
#include "platform/native/quiet_start.h"

namespace corvena {

void VideoPlayer::seekTo(Millis position) const {
    call("seekTo", static_cast<qint64>(position.count()));
}

VideoPlayer Videos::add(const Item& parent, const VideoSpec& spec) {
    const QuietStart quiet;
    newest_ = VideoPlayer(spawn(parent, "Video", spec.rect));
    if (const Stage* stage = Stage::of(newest_)) {
        const QRectF screen =
            newest_.native()->mapRectFromItem(stage->content().native(), stage->metrics().screen);
        // In the player's own coordinates: one 500 wide at x = -50 on a 400 wide screen shows 50
        // to 450.
        newest_.set("visiblePart", screen & QRectF({}, spec.rect.size()));
    }
    newest_.on("failed",
               [onError = spec.onError](const QVariant& message) { callIfSet(onError, message.toString()); });
    // Set last, so that a failure to load finds its handler connected.
    newest_.set("source", QUrl(spec.address));
    return newest_;
}

} // namespace corvena
