#pragma once

#include <QByteArray>
#include <QImage>

namespace corvena::bench {

/// Pixels like a photo's: light that changes across the picture, detail of every size, and grain, so that a
/// JPEG of them codes as much as a camera's does.
[[nodiscard]] QImage photoLike(QSize size);

/// The fewest eighths of its size that libjpeg decodes `size` at for a picture of at least `wanted`.
[[nodiscard]] int eighthsReaching(QSize size, QSize wanted);

/// The JPEG as libjpeg alone decodes it, at `eighths` of its size, into a picture of 32 bits a pixel.
[[nodiscard]] QImage libraryJpeg(const QByteArray& file, int eighths);

/// The palette PNG as libpng alone reads its indices, each made a 32-bit colour through a table.
[[nodiscard]] QImage libraryPalettePng(const QByteArray& file);

} // namespace corvena::bench
