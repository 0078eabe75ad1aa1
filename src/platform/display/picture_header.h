#pragma once

#include <QSize>

#include <optional>

class QIODevice;

namespace corvena {

/// The most pixels a picture may have on each side before it counts as no picture. Its header alone says
/// how large it is, so a small file can claim enough pixels to freeze the app while it is decoded.
inline constexpr QSize pictureBudget{4096, 4096};

struct PictureHeader {
    const char* format;
    QSize size; ///< Invalid when the header doesn't say.
};

/// What the start of `device` claims, read without decoding and without moving on; nothing when it is in no
/// format that we decode. Only these decoders get to see what a server sent, whatever the file's name says.
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(QIODevice& device);

[[nodiscard]] inline bool isWithinBudget(QSize size) {
    return size.isValid() && size.width() <= pictureBudget.width() && size.height() <= pictureBudget.height();
}

} // namespace corvena
