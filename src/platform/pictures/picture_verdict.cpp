#include "platform/pictures/picture_verdict.h"

namespace corvena {

Verdict verdictOn(QByteArrayView file) {
    if (file.size() > largestPictureFile)
        return PictureFailure::Corrupt;
    if (file.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return pngVerdict(file);
    if (file.startsWith("\xff\xd8\xff"))
        return jpegVerdict(file);
    return PictureFailure::Corrupt;
}

std::optional<PictureShape> judgePicture(QByteArrayView file) {
    const Verdict verdict = verdictOn(file);
    if (const auto* shape = std::get_if<PictureShape>(&verdict))
        return *shape;
    return std::nullopt;
}

} // namespace corvena
