/*
 * Judges a PNG or JPEG by its header alone: 4096 by 4096 pixels pass, 4097 by 10 don't.
 */
#include "platform/display/picture_verdict.h"

#include "platform/display/picture_header.h"

namespace corvena {

std::optional<PictureShape> judgePicture(QByteArrayView file) {
    const auto header = readPictureHeader(file);
    if (!header || !isWithinBudget(header->size))
        return std::nullopt;
    return PictureShape{header->format, header->size};
}

} // namespace corvena
