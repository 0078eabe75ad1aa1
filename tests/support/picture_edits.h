#pragma once

#include "support/picture_files.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdio> // The encoder's header needs it first.
#include <functional>

#include <jpeglib.h>

namespace corvena {

/// A picture with the grain and detail of a photograph, the same for the same seed.
[[nodiscard]] QImage photoLike(QSize size, unsigned seed = 1);

/// A JPEG of that picture.
[[nodiscard]] QByteArray photoJpeg(const QImage& picture, JpegKind kind = {});

/// The JPEG coded again from its own coefficients, so with the same pixels, after `adjust` has changed the
/// encoder's settings: its entropy coding, its scans, its restarts.
[[nodiscard]] QByteArray recodedJpeg(const QByteArray& jpeg,
                                     const std::function<void(jpeg_compress_struct&)>& adjust);

/// A progressive colour JPEG of that many scans, each coding coefficients that no other does.
[[nodiscard]] QByteArray jpegOfScans(int scans);

/// A PNG of that picture; a palette one indexes its 2^depth colours by each pixel's red.
[[nodiscard]] QByteArray photoPng(const QImage& picture, PngKind kind = {});

} // namespace corvena
