#pragma once

#include "platform/display/text.h"
#include "platform/timers.h"

#include <deque>

namespace corvena {

class Platform;

/// The frame rate, and the lowest one of the last 30 frames.
class FrameRates {
public:
    /// Takes the sample of a frame at `now` and answers with the overlay's line for it.
    [[nodiscard]] QString lineAt(Millis now);

private:
    Millis previousFrame_{0};
    std::deque<int> samples_;
};

[[nodiscard]] QString memoryLine(qint64 textureBytes);

/// An overlay above every scene with the texture memory in use and the frame rate. It takes no touches.
class PerformanceOutput {
public:
    explicit PerformanceOutput(Platform& platform);

private:
    Item group_;
    Text memory_;
    Text framerate_;
    FrameRates rates_;
    Timers timers_;
};

} // namespace corvena
