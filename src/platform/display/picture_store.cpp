#include "platform/display/picture_store.h"

#include <QFile>
#include <QImageReader>

namespace corvena {
namespace {

constexpr qsizetype rememberedBytes = 16 << 20;

QImage decode(const QString& path, QSize wanted) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // Only these decoders get to see what a server sent, whatever the file's name claims.
    const QByteArray start = file.peek(12);
    const char* format = start.startsWith("\x89PNG")    ? "png"
                         : start.startsWith("\xff\xd8") ? "jpeg"
                         : start.startsWith("GIF8")     ? "gif"
                         : start.endsWith("WEBP")       ? "webp"
                                                        : nullptr;
    if (!format)
        return {};
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    if (const QSize size = reader.size();
        size.width() > 2 * wanted.width() && size.height() > 2 * wanted.height())
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    image.setDevicePixelRatio(
        1); // Qt reads a ratio from "@2x" in the name, and would paint that much smaller.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

} // namespace

PictureStore::PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density)
    : files_(files), suffixes_(std::move(suffixes)), density_(density), resources_(rememberedBytes) {}

QImage PictureStore::load(const File& file, QSizeF size) {
    const QSize wanted = (size * density_).toSize().expandedTo({1, 1});
    if (file.folder != Folder::Resource)
        return decode(bestPath(file), wanted);

    const QString key = QString("%1/%2 %3").arg(file.subfolder, file.name).arg(wanted.width());
    if (const QImage* known = resources_.object(key))
        return *known;
    QImage image = decode(bestPath(file), wanted);
    resources_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString PictureStore::bestPath(const File& file) const {
    const qsizetype dot = file.name.lastIndexOf(u'.');
    for (const auto& [suffix, fromDensity] : suffixes_) {
        if (dot < 0 || density_ < fromDensity)
            continue;
        const File finer{file.folder, file.subfolder, QString(file.name).insert(dot, suffix)};
        if (files_.exists(finer))
            return files_.path(finer);
    }
    return files_.path(file);
}

} // namespace corvena
