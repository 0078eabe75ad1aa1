#include "platform/pictures/jpeg_scale.h"

#include <QtGlobal>

namespace corvena {
namespace {

/// The scales that decode through libjpeg-turbo's fast inverse transforms (two, four and eight eighths), or
/// that take only the first coefficient of each block (one). Those between are plain code: each costs more
/// than the next of these up, even with the shrinking of the larger picture that that one makes.
constexpr int fastEighths[] = {1, 2, 4, jpegEighths};

} // namespace

QSize jpegScaledSize(QSize size, int eighths) {
    return {static_cast<int>((qint64(size.width()) * eighths + jpegEighths - 1) / jpegEighths),
            static_cast<int>((qint64(size.height()) * eighths + jpegEighths - 1) / jpegEighths)};
}

int jpegEighthsFor(QSize size, QSize to) {
    // A picture narrower or shorter than a block is a part of one: at a smaller scale its pixels would be
    // made from the transform of the whole block, the encoder's padding with them.
    if (size.width() < jpegEighths || size.height() < jpegEighths)
        return jpegEighths;
    for (const int eighths : fastEighths) {
        const QSize scaled = jpegScaledSize(size, eighths);
        if (scaled.width() >= to.width() && scaled.height() >= to.height())
            return eighths;
    }
    return jpegEighths;
}

} // namespace corvena
