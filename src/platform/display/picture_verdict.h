#pragma once

#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace corvena {

/// What a picture file holds, as its structure tells without decoding it.
struct PictureShape {
    const char* format; ///< "png" or "jpeg".
    QSize size;
};

/// Whether a file is a whole picture that the decoder draws; nothing when it is not. Downloads keep only such
/// files, and the decoder reads no other.
[[nodiscard]] std::optional<PictureShape> judgePicture(QByteArrayView file);

} // namespace corvena
