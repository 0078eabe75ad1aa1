#pragma once

#include "patterns/page.h"

namespace corvena {

/// The progress bar of the older lists. Reading the answer fills its first half, the thumbnails the second.
class LoadingBar : public PagePart {
public:
    explicit LoadingBar(const PagePart& page) : PagePart(page) {}

    /// Makes the bar 800 ms from now, in the colour of that kind of connection.
    void start(Connection connection);
    void showAnswerRead() const { bar_.setValue(0.5); }
    void showThumbnails(int started, int count) const;
    void hide() const { bar_.hide(); }

private:
    ProgressBar bar_;
};

} // namespace corvena
