#include "platform/display/picture_store.h"

namespace corvena {
namespace {

constexpr qsizetype rememberedBytes = 16 << 20;
/// Enough for the pictures of a few screens, and at least four that fill the screen; one that was dropped
/// is decoded again.
constexpr qsizetype rememberedDownloads = 8 << 20;
constexpr int screensRemembered = 4;
/// However small each picture, or none at all, a cache holds no more than this many.
constexpr qsizetype rememberedEntries = 256;

QString keyOf(const QString& name, QSize wanted) {
    return QString("%1 %2x%3").arg(name).arg(wanted.width()).arg(wanted.height());
}

template <class Key, class Value>
void keep(QCache<Key, Value>& cache, const Key& key, Value* value, const QImage& image) {
    cache.insert(key, value, std::max(image.sizeInBytes(), cache.maxCost() / rememberedEntries));
}

/// A bundled picture, small and ours, decoded on the spot; or why it gave none. One that is missing is none.
/// Its headers give the shape, and the decode itself finds any fault in its data, so that it is read once.
DecodeOutcome decodeNow(const QString& path, QSize wanted) {
    const MappedPicture file(path, versionOf(path));
    if (const auto* failure = std::get_if<PictureFailure>(&file.bytes()))
        return *failure;
    const auto* bytes = std::get_if<QByteArrayView>(&file.bytes());
    const Verdict verdict = bytes ? shapeOn(*bytes) : PictureFailure::Corrupt;
    if (const auto* shape = std::get_if<PictureShape>(&verdict))
        return decodePicture(*bytes, *shape, wanted);
    return std::get<PictureFailure>(verdict);
}

} // namespace

PictureStore::PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density, QSize screen)
    : files_(files), suffixes_(std::move(suffixes)), density_(density), resources_(rememberedBytes),
      others_(
          std::max(rememberedDownloads, qsizetype(screensRemembered) * screen.width() * screen.height() * 4)),
      shapes_(rememberedEntries),
      decodes_({.judged =
                    [this](const DecodeQueue::Wanted& wanted, const PictureShape& shape) {
                        shapes_.insert(wanted.path, new Judged{wanted.version, shape});
                    },
                .decoded = [this](const DecodeQueue::Wanted& wanted,
                                  const DecodeQueue::Result& result) { remember(wanted, result); }}) {}

void PictureStore::load(const File& file, QSizeF size, const QObject& receiver, Handler onReady) {
    files_.recordUse(file);
    const QSize wanted = (size * density_).toSize().expandedTo({1, 1});
    const File best = bestFile(file);
    const QString path = files_.path(best);
    if (file.folder == Folder::Resource) {
        const QString key = keyOf(file.subfolder + u'/' + file.name, wanted);
        if (const QImage* known = resources_.object(key))
            return onReady(*known);
        const DecodeOutcome outcome = decodeNow(path, wanted);
        const QImage image = decodedImage(outcome);
        if (outcome != DecodeOutcome(PictureFailure::Unavailable)) // Else the next draw tries again.
            keep(resources_, key, new QImage(image), image);
        return onReady(image);
    }

    const FileVersion version = versionOf(path);
    if (version.size < 0)
        return onReady({});
    const QString key = keyOf(path, wanted);
    if (const Decoded* known = others_.object(key); known && known->version == version)
        return onReady(known->image);
    std::optional<PictureShape> shape;
    if (const Judged* judged = shapes_.object(path); judged && judged->version == version)
        shape = judged->shape;
    decodes_.ask({.key = key,
                  .file = best,
                  .path = path,
                  .version = version,
                  .wanted = wanted,
                  .shape = shape,
                  .isWhole = shape.has_value()},
                 receiver, std::move(onReady));
}

/// Keeps what was decoded; a file that is no picture is removed while it is still the version judged.
void PictureStore::remember(const DecodeQueue::Wanted& wanted, const DecodeQueue::Result& result) {
    if (result.isRefused) {
        others_.remove(wanted.key);
        shapes_.remove(wanted.path);
        if (versionOf(wanted.path) == wanted.version)
            files_.remove(wanted.file);
        return;
    }
    if (!result.image.isNull())
        keep(others_, wanted.key, new Decoded{wanted.version, result.image}, result.image);
}

File PictureStore::bestFile(const File& file) const {
    const qsizetype dot = file.name.lastIndexOf(u'.');
    for (const auto& [suffix, fromDensity] : suffixes_) {
        if (dot < 0 || density_ < fromDensity)
            continue;
        const File finer{file.folder, file.subfolder, QString(file.name).insert(dot, suffix)};
        if (files_.exists(finer))
            return finer;
    }
    return file;
}

} // namespace corvena
