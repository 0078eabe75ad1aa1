#include "platform/display/picture_store.h"

#include "platform/display/picture_decoder.h"
#include "platform/display/picture_header.h"

#include <QFile>

#include <sys/stat.h>

namespace corvena {
namespace {

constexpr qsizetype rememberedBytes = 16 << 20;
/// Enough for the pictures of a few screens; one that was dropped is decoded again.
constexpr qsizetype rememberedDownloads = 8 << 20;
/// However small each picture, or none at all, a cache holds no more than this many.
constexpr qsizetype rememberedEntries = 256;
constexpr qint64 budgetUnit = 1 << 20;

QString keyOf(const QString& name, QSize wanted) {
    return QString("%1 %2x%3").arg(name).arg(wanted.width()).arg(wanted.height());
}

template <class Key, class Value>
void remember(QCache<Key, Value>& cache, const Key& key, Value* value, const QImage& image) {
    cache.insert(key, value, std::max(image.sizeInBytes(), cache.maxCost() / rememberedEntries));
}

std::optional<DecoderInput> inputOf(const QString& path, QSize wanted) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > largestPictureFile)
        return std::nullopt;
    return decoderInput(file.readAll(), wanted);
}

} // namespace

PictureStore::PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density)
    : files_(files), suffixes_(std::move(suffixes)), density_(density), resources_(rememberedBytes),
      others_(rememberedDownloads), budget_(static_cast<int>(decodeBudget / budgetUnit)) {
    workers_.setMaxThreadCount(2);
}

PictureStore::~PictureStore() {
    workers_.clear();
    workers_.waitForDone();
}

void PictureStore::load(const File& file, QSizeF size, const QObject& receiver, Handler onReady) {
    files_.recordUse(file);
    const QSize wanted = (size * density_).toSize().expandedTo({1, 1});
    if (file.folder == Folder::Resource) {
        const QString key = keyOf(file.subfolder + u'/' + file.name, wanted);
        if (const QImage* known = resources_.object(key))
            return onReady(*known);
        const auto input = inputOf(bestPath(file), wanted);
        const QImage image = input ? decodePicture(*input, wanted) : QImage();
        remember(resources_, key, new QImage(image), image);
        return onReady(image);
    }

    const QString path = bestPath(file);
    const Version version = versionOf(path);
    if (version.size < 0)
        return onReady({});
    const QString key = keyOf(path, wanted);
    if (const Decoded* known = others_.object(key); known && known->version == version)
        return onReady(known->image);
    auto under = std::ranges::find_if(
        pending_, [&](const Pending& each) { return each.key == key && each.version == version; });
    if (under == pending_.end()) {
        decodeLater(key, path, wanted, version);
        under = std::prev(pending_.end());
    }
    under->waiting.emplace_back(&receiver, std::move(onReady));
}

void PictureStore::decodeLater(const QString& key, const QString& path, QSize wanted, Version version) {
    pending_.push_back({key, version, {}});
    workers_.start([this, key, path, wanted, version] {
        QImage image;
        if (const auto input = inputOf(path, wanted)) {
            const int units = std::max(static_cast<int>((input->memory + budgetUnit - 1) / budgetUnit), 1);
            budget_.acquire(units);
            const QSemaphoreReleaser claim(budget_, units);
            image = decodePicture(*input, wanted);
        }
        QMetaObject::invokeMethod(
            &replies_, [this, key, version, image] { finish(key, version, image); }, Qt::QueuedConnection);
    });
}

void PictureStore::finish(const QString& key, const Version& version, const QImage& image) {
    const auto done = std::ranges::find_if(
        pending_, [&](const Pending& each) { return each.key == key && each.version == version; });
    if (done == pending_.end())
        return;
    const auto waiting = std::move(done->waiting);
    pending_.erase(done);
    remember(others_, key, new Decoded{version, image}, image);
    for (const auto& [receiver, onReady] : waiting)
        if (receiver)
            onReady(image);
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
