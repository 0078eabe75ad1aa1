#include "platform/pictures/picture_verdict.h"

namespace corvena {

Verdict verdictOn(QByteArrayView file) {
    std::optional<PictureShape> shape;
    if (file.size() > largestPictureFile)
        shape = std::nullopt;
    else if (file.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        shape = judgePng(file);
    else if (file.startsWith("\xff\xd8\xff"))
        shape = judgeJpeg(file);
    if (shape)
        return *shape;
    return PictureFailure::Corrupt;
}

std::optional<PictureShape> judgePicture(QByteArrayView file) {
    const Verdict verdict = verdictOn(file);
    if (const auto* shape = std::get_if<PictureShape>(&verdict))
        return *shape;
    return std::nullopt;
}

} // namespace corvena
