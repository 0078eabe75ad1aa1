#pragma once

#include "platform/platform.h"

#include <QImage>

namespace corvena {

/// A picture of the screen, with its web page and its video. Those two run on the wall clock, so this waits
/// until they have drawn, up to 20 s.
[[nodiscard]] QImage takeScreenshot(const Platform& platform);

} // namespace corvena
