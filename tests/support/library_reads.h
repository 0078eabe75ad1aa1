#pragma once

#include "platform/pictures/jpeg_scale.h"

#include <QByteArray>
#include <QImage>

namespace corvena {

/// Pictures as the libraries alone make them, with nothing of ours between: what the app's own decodes are
/// held to, and timed beside.

/// The JPEG as libjpeg decodes it at `eighths` of its size, print colours made screen colours from their
/// stored inverted inks.
[[nodiscard]] QImage libjpegPicture(const QByteArray& file, int eighths = jpegEighths);

/// The PNG as libpng reads it, each kind expanded to eight bits of colour and alpha.
[[nodiscard]] QImage libpngPicture(const QByteArray& file);

/// The palette PNG as libpng reads its indices, each made a 32-bit colour through a table of 256.
[[nodiscard]] QImage libpngPaletteThroughTable(const QByteArray& file);

} // namespace corvena
