#include "platform/display/picture_store.h"

#include "platform/display/picture_header.h"

#include <QFile>
#include <QImageReader>

#include <sys/stat.h>

namespace corvena {
namespace {

constexpr qsizetype rememberedBytes = 16 << 20;
/// Enough for the pictures of a few screens; one that was dropped is decoded again.
constexpr qsizetype rememberedDownloads = 8 << 20;

QImage decode(const QString& path, QSize wanted) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const auto header = readPictureHeader(file);
    if (!header || !isWithinBudget(header->size))
        return {};
    QImageReader reader(&file, header->format);
    reader.setAutoDetectImageFormat(false);
    if (header->size.width() > wanted.width() && header->size.height() > wanted.height())
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    image.setDevicePixelRatio(
        1); // Qt reads a ratio from "@2x" in the name, and would paint that much smaller.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QString keyOf(const QString& name, QSize wanted) {
    return QString("%1 %2x%3").arg(name).arg(wanted.width()).arg(wanted.height());
}

} // namespace

PictureStore::PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density)
    : files_(files), suffixes_(std::move(suffixes)), density_(density), resources_(rememberedBytes),
      others_(rememberedDownloads) {}

QImage PictureStore::load(const File& file, QSizeF size) {
    files_.recordUse(file);
    const QSize wanted = (size * density_).toSize().expandedTo({1, 1});
    if (file.folder != Folder::Resource) {
        const QString path = bestPath(file);
        const QString key = keyOf(path, wanted);
        const Version version = versionOf(path);
        if (const Decoded* known = others_.object(key); known && known->version == version)
            return known->image;
        QImage image = version.size < 0 ? QImage() : decode(path, wanted);
        others_.insert(key, new Decoded{version, image}, std::max<qsizetype>(image.sizeInBytes(), 1));
        return image;
    }

    const QString key = keyOf(file.subfolder + u'/' + file.name, wanted);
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

PictureStore::Version PictureStore::versionOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {.size = status.st_size,
            .modified = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
            .node = status.st_ino};
}

} // namespace corvena
