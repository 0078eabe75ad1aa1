#pragma once

#include <QSize>

namespace corvena {

/// The JPEG decoder makes pictures of one to eight eighths of their size as it decodes them.
inline constexpr int jpegEighths = 8;

/// The eighths of its size that a JPEG of `size` is decoded at, to be shrunk by whole boxes to `to`.
[[nodiscard]] int jpegEighthsFor(QSize size, QSize to);

/// The size of the picture that the decoder makes of a JPEG of `size` at `eighths`.
[[nodiscard]] QSize jpegScaledSize(QSize size, int eighths);

} // namespace corvena
