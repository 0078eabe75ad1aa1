#pragma once

#include "platform/platform.h"

#include <QImage>

namespace corvena {

/// A picture of the screen, with its web page and its video. Those two run on the wall clock, so this may
/// wait a few seconds for them.
[[nodiscard]] QImage takeScreenshot(const Platform& platform);

} // namespace corvena
