#include "platform/pictures/picture_verdict.h"

namespace corvena {

namespace {

/// The reading that the file's format asks for: a PNG's or a JPEG's, whichever its first bytes say.
using Reader = Verdict (*)(QByteArrayView, const StopFlag*);

Verdict byFormat(QByteArrayView file, const StopFlag* stop, Reader png, Reader jpeg) {
    if (file.size() > largestPictureFile)
        return PictureFailure::Corrupt;
    if (file.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return png(file, stop);
    if (file.startsWith("\xff\xd8\xff"))
        return jpeg(file, stop);
    return PictureFailure::Corrupt;
}

} // namespace

Verdict verdictOn(QByteArrayView file, const StopFlag* stop) {
    return byFormat(file, stop, pngVerdict, jpegVerdict);
}

Verdict shapeOn(QByteArrayView file) {
    return byFormat(file, nullptr, pngShape, jpegShape);
}

std::optional<PictureShape> judgePicture(QByteArrayView file) {
    const Verdict verdict = verdictOn(file);
    if (const auto* shape = std::get_if<PictureShape>(&verdict))
        return *shape;
    return std::nullopt;
}

} // namespace corvena
