#pragma once

#include "platform/display/display.h"

#include <QCache>
#include <QImage>

namespace corvena {

/// Decodes picture files, each version of a file once for each size that it is drawn at, as long as there
/// is room to remember it. A picture larger than the budget is none.
class PictureStore {
public:
    PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density);

    /// The picture, no finer than drawing it at `size` needs; null when the file is missing or no picture.
    [[nodiscard]] QImage load(const File& file, QSizeF size);

private:
    /// What tells one content of a file from the next, without reading it.
    struct Version {
        qint64 size = -1;
        qint64 modified = 0; ///< In nanoseconds.
        quint64 node = 0;    ///< A file replaced whole is a new node.
        bool operator==(const Version&) const = default;
    };
    struct Decoded {
        Version version;
        QImage image;
    };

    [[nodiscard]] QString bestPath(const File& file) const;
    [[nodiscard]] static Version versionOf(const QString& path);

    const Files& files_;
    std::vector<ImageSuffix> suffixes_;
    qreal density_;
    QCache<QString, QImage> resources_;
    QCache<QString, Decoded> others_;
};

} // namespace corvena
