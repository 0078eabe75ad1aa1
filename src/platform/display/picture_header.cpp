#include "platform/display/picture_header.h"

#include <QImageReader>

namespace corvena {

std::optional<PictureHeader> readPictureHeader(QIODevice& device) {
    const QByteArray start = device.peek(12);
    const char* format = start.startsWith("\x89PNG")    ? "png"
                         : start.startsWith("\xff\xd8") ? "jpeg"
                         : start.startsWith("GIF8")     ? "gif"
                         : start.endsWith("WEBP")       ? "webp"
                                                        : nullptr;
    if (!format)
        return std::nullopt;
    const qint64 at = device.pos();
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    device.seek(at);
    return PictureHeader{format, size};
}

} // namespace corvena
