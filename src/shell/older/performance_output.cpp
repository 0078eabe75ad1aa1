/*
 * Draws two small lines at the foot of the screen and renews them on every frame. The constructor
 * makes the box, then the texts in it, then the timer whose callback feeds the clock to FrameRates
 * and the texture memory to memoryLine. That callback holds this, so the object must stay where it
 * was built.
 */
#include "shell/older/performance_output.h"

#include "platform/display/shapes.h"
#include "platform/platform.h"

#include <algorithm>

namespace corvena {
namespace {

constexpr size_t samplesKept = 30;
constexpr QSizeF boxSize(150, 40);

QRectF bottomCentre(const QRectF& screen) {
    return {QPointF(screen.center().x() - boxSize.width() / 2, screen.bottom() - boxSize.height()), boxSize};
}

Text addLine(const Item& box, qreal top, int size) {
    return addText(box, {.text = "0",
                         .rect = {0, top, boxSize.width(), 0},
                         .font = "Helvetica",
                         .size = size,
                         .color = Qt::white});
}

} // namespace

QString FrameRates::lineAt(Millis now) {
    // Two frames can share a millisecond.
    const Millis interval = std::max(now - std::exchange(previousFrame_, now), 1ms);
    // Whole-number division: 16 ms gives 62. The 1 ms floor above caps a sample at 1000 and keeps
    // the divisor from being zero.
    samples_.push_back(static_cast<int>(1s / interval));
    // Trimming after the push leaves 1 to 30 samples, so back and min never meet an empty deque.
    if (samples_.size() > samplesKept)
        samples_.pop_front();
    return QString::asprintf("FPS: %03d(min: %03d)", samples_.back(), std::ranges::min(samples_));
}

// A megabyte is 1,000,000 bytes here, and the figure is padded to ten characters: 12345678 bytes
// read 012.345678.
QString memoryLine(qint64 textureBytes) {
    return QString::asprintf("Mem: %010.6f mb", static_cast<double>(textureBytes) / 1e6);
}

PerformanceOutput::PerformanceOutput(Platform& platform)
    : group_(addShape(platform.display.overlayLayer(),
                      {.rect = bottomCentre(platform.display.metrics().screen), .fill = Qt::black})),
      memory_(addLine(group_, 2, 10)), framerate_(addLine(group_, 16, 13)), timers_(platform.clock) {
    timers_.everyFrame([this, &platform] {
        framerate_.setText(rates_.lineAt(platform.clock.now()));
        memory_.setText(memoryLine(platform.display.textureMemory()));
    });
}

} // namespace corvena
