#pragma once

#include <QByteArray>
#include <QImage>

namespace corvena::bench {

/// Pixels like a photo's: light that changes across the picture, detail of every size, and grain, so that a
/// JPEG of them codes as much as a camera's does.
[[nodiscard]] QImage photoLike(QSize size);

/// The fewest eighths of its size that libjpeg decodes `size` at for a picture of at least `wanted`.
[[nodiscard]] int eighthsReaching(QSize size, QSize wanted);

} // namespace corvena::bench
