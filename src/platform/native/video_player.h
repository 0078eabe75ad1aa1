#pragma once

#include "platform/display/item.h"

namespace corvena {

struct VideoSpec {
    QRectF rect; ///< May reach beyond the screen; the picture is fitted into the part that is on it.
    QString address;
    std::function<void(const QString& message)> onError;
};

/// Plays a remote video, on the wall clock. Removing it ends the playing.
class VideoPlayer : public Item {
public:
    VideoPlayer() = default;
    explicit VideoPlayer(const Item& item) : Item(item) {}

    void play() const { call("play"); }
    void pause() const { call("pause"); }
    void seekTo(Millis position) const;

    [[nodiscard]] Millis position() const { return Millis(get("position").toLongLong()); }
    [[nodiscard]] bool isPlaying() const { return get("playing").toBool(); }
    [[nodiscard]] bool isLoading() const { return get("busy").toBool(); }
    void stopLoading() const { call("giveUp"); }
};

/// Makes the app's video players. The media libraries are loaded with the first one.
class Videos {
public:
    /// Makes a player and starts loading.
    VideoPlayer add(const Item& parent, const VideoSpec& spec);

    /// The last player made, for as long as it stands.
    [[nodiscard]] const VideoPlayer& newest() const { return newest_; }

private:
    VideoPlayer newest_;
};

} // namespace corvena
