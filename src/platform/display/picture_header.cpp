#include "platform/display/picture_header.h"

namespace corvena {
namespace {

QSize sizeOf(quint32 width, quint32 height) {
    constexpr quint32 largest = 1 << 30;
    return width > largest || height > largest ? QSize()
                                               : QSize(static_cast<int>(width), static_cast<int>(height));
}

/// The IHDR chunk must come first, so its size is at a fixed place.
QSize pngSize(QByteArrayView bytes) {
    if (bytes.size() < 24 || bytes.sliced(12, 4) != "IHDR")
        return {};
    return sizeOf(bigEndianAt(bytes, 16, 4), bigEndianAt(bytes, 20, 4));
}

/// Walks the segments before the first scan to the frame header.
QSize jpegSize(QByteArrayView bytes) {
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<quint8>(bytes[at]) != 0xff)
            return {};
        const auto marker = static_cast<quint8>(bytes[at + 1]);
        if (marker == 0xff || isStandaloneMarker(marker)) { // Fill before a marker, or a marker alone.
            at += marker == 0xff ? 1 : 2;
            continue;
        }
        if (isFrameMarker(marker))
            return at + 9 <= bytes.size()
                       ? sizeOf(bigEndianAt(bytes, at + 7, 2), bigEndianAt(bytes, at + 5, 2))
                       : QSize();
        if (marker == 0xda || marker == 0xd9)
            return {};
        at += 2 + bigEndianAt(bytes, at + 2, 2);
    }
    return {};
}

} // namespace

std::optional<PictureHeader> readPictureHeader(QByteArrayView bytes) {
    if (bytes.startsWith(pngSignature))
        return PictureHeader{"png", pngSize(bytes)};
    if (bytes.startsWith("\xff\xd8\xff"))
        return PictureHeader{"jpeg", jpegSize(bytes)};
    return std::nullopt;
}

} // namespace corvena
