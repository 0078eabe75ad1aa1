#pragma once

#include "platform/display/display.h"

#include <QCache>
#include <QImage>

namespace corvena {

/// Decodes picture files. Only resources are remembered: any other file may have been replaced on disk.
class PictureStore {
public:
    PictureStore(const Files& files, std::vector<ImageSuffix> suffixes, qreal density);

    /// The picture, no finer than drawing it at `size` needs; null when the file is missing or no picture.
    [[nodiscard]] QImage load(const File& file, QSizeF size);

private:
    [[nodiscard]] QString bestPath(const File& file) const;

    const Files& files_;
    std::vector<ImageSuffix> suffixes_;
    qreal density_;
    QCache<QString, QImage> resources_;
};

} // namespace corvena
