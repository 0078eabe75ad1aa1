#include "platform/pictures/picture_verdict.h"

namespace corvena {

std::optional<PictureShape> judgePicture(QByteArrayView file) {
    if (file.size() > largestPictureFile)
        return std::nullopt;
    if (file.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return judgePng(file);
    if (file.startsWith("\xff\xd8\xff"))
        return judgeJpeg(file);
    return std::nullopt;
}

} // namespace corvena
