#pragma once

#include "patterns/title_bar.h"

namespace corvena {

/// Plays the app's instruction video.
class VideoPage : public Page {
public:
    using Page::Page;

    void didShow();
    void willHide() { player_.pause(); }

private:
    void startVideo();
    [[nodiscard]] QRectF playerRect() const;

    TitleBar titleBar_{*this};
    VideoPlayer player_;
};

} // namespace corvena
