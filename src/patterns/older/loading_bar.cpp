/*
 * Makes the older lists' progress bar after a delay and moves it through its second half as
 * thumbnails start.
 */
#include "patterns/older/loading_bar.h"

#include <cmath>

namespace corvena {

void LoadingBar::start(Connection connection) {
    const QColor color = connection == Connection::Mobile ? QColor::fromRgbF(0.8F, 0.4F, 0.4F)
                                                          : QColor::fromRgbF(0.4F, 0.2F, 0.95F);
    visit.after(800ms, [this, color] {
        bar_ = controls.progressBar({.name = "progBar",
                                     .rect = layout.centred(layout.screen.top() + mydata._TCH + 60, 180),
                                     .value = 0.1,
                                     .color = color});
    });
}

void LoadingBar::showThumbnails(int started, int count) const {
    // Rounds down to whole hundredths: 7 of 20 gives 17.5, so 17, and the bar stands at 0.67.
    // `count` must not be 0.
    bar_.setValue(0.5 + std::floor(50.0 * started / count) / 100);
}

} // namespace corvena
