#pragma once

#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace corvena {

/// The most pixels a picture may have on each side before it counts as no picture. Its header alone says
/// how large it is, so a small file can claim enough pixels to freeze the app while it is decoded.
inline constexpr QSize pictureBudget{4096, 4096};

/// The largest picture file that is read, and so the largest download kept; real pictures are far smaller.
inline constexpr qint64 largestPictureFile = 8LL << 20;

struct PictureHeader {
    const char* format; ///< "png" or "jpeg".
    QSize size;         ///< Invalid when the header doesn't say.
};

/// What the start of a file claims, read by our own parse without a decoder; nothing when it is neither
/// PNG nor JPEG by its first bytes. Only these two get to a decoder, whatever the file's name says.
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(QByteArrayView bytes);

[[nodiscard]] inline bool isWithinBudget(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= pictureBudget.width() &&
           size.height() <= pictureBudget.height();
}

/// A big-endian number of `width` bytes at `at`; the caller has checked that they are there.
[[nodiscard]] inline quint32 bigEndianAt(QByteArrayView bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int each = 0; each < width; ++each)
        value = value << 8 | static_cast<quint8>(bytes[at + each]);
    return value;
}

inline constexpr QByteArrayView pngSignature{"\x89PNG\r\n\x1a\n", 8};

/// A JPEG marker that opens a frame header, of any coding process.
[[nodiscard]] inline bool isFrameMarker(quint8 marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// A JPEG marker that stands alone, without a length or content.
[[nodiscard]] inline bool isStandaloneMarker(quint8 marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

} // namespace corvena
