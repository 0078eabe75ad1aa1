#include "platform/pictures/jpeg_scale.h"

#include <QtGlobal>

namespace corvena {
namespace {

/// A scale of two, four or eight eighths decodes through the fast transforms, and one takes only the first
/// coefficient of each block; the others are transforms of plain code that cost more than the next of these
/// scales up, even with the shrinking of the larger picture that it makes.
bool isFast(int eighths) {
    return eighths == 1 || eighths == 2 || eighths == 4 || eighths == jpegEighths;
}

} // namespace

QSize jpegScaledSize(QSize size, int eighths) {
    return {static_cast<int>((qint64(size.width()) * eighths + jpegEighths - 1) / jpegEighths),
            static_cast<int>((qint64(size.height()) * eighths + jpegEighths - 1) / jpegEighths)};
}

int jpegEighthsFor(QSize size, QSize to) {
    // A picture smaller than a block would be made of a part of a block's transform, not of its pixels.
    if (size.width() < jpegEighths || size.height() < jpegEighths)
        return jpegEighths;
    int eighths = 1;
    while (eighths < jpegEighths &&
           !(jpegScaledSize(size, eighths).width() >= to.width() &&
             jpegScaledSize(size, eighths).height() >= to.height() && isFast(eighths)))
        ++eighths;
    return eighths;
}

} // namespace corvena
