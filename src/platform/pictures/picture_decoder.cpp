#include "platform/pictures/picture_decoder.h"

namespace corvena {

QSize decodedSize(QSize size, QSize wanted) {
    return size.boundedTo(wanted.expandedTo({1, 1}));
}

qint64 decodeClaim(const PictureShape& shape, QSize wanted) {
    const QSize to = decodedSize(shape.size, wanted);
    return shape.format == PictureFormat::Png ? pngClaim(shape, to) : jpegClaim(shape, to);
}

qint64 decodeBudget() {
    // A progressive frame of four components at full resolution, decoded whole, holds the most; blocks are
    // rounded up to whole units of sampling, which for a factor of three adds one to each side.
    const qint64 blocks = qint64{pictureBudget.width() / 8 + 1} * (pictureBudget.height() / 8 + 1);
    static const qint64 largest = std::max(decodeClaim({.format = PictureFormat::Jpeg,
                                                        .size = pictureBudget,
                                                        .components = 4,
                                                        .tallestSampling = 4,
                                                        .frameCoefficientBytes = blocks * 4 * 64 * 2},
                                                       pictureBudget),
                                           decodeClaim({.format = PictureFormat::Png,
                                                        .size = pictureBudget,
                                                        .hasAlpha = true,
                                                        .interlaced = true,
                                                        .isDeep = true},
                                                       pictureBudget - QSize(1, 1)));
    return largest;
}

DecodeOutcome decodePicture(QByteArrayView file, const PictureShape& shape, QSize wanted,
                            const StopFlag* stop) {
    const QSize to = decodedSize(shape.size, wanted);
    try {
        DecodeOutcome outcome = shape.format == PictureFormat::Png ? decodePng(file, shape, to, stop)
                                                                   : decodeJpeg(file, shape, to, stop);
        // A picture that could not be made, for want of memory, says nothing of the file.
        if (const auto* image = std::get_if<QImage>(&outcome); image && image->isNull())
            return PictureFailure::Unavailable;
        return outcome;
    } catch (const std::bad_alloc&) {
        return PictureFailure::Unavailable;
    }
}

QImage decodedImage(const DecodeOutcome& outcome) {
    const auto* image = std::get_if<QImage>(&outcome);
    return image ? *image : QImage();
}

} // namespace corvena
