#pragma once

#include "platform/display/item.h"
#include "platform/files.h"

namespace corvena {

struct ImageSpec {
    File file;
    QRectF rect; ///< The picture is stretched over it.
    /// Drawn when `file` is missing or no picture. Without one the place stays empty.
    std::optional<File> fallback;
    qreal radius = 0;
};

/// Draws the file as it is on disk now.
Item addImage(const Item& parent, const ImageSpec& spec);

/// The name of the file that an item made by `addImage` draws: its fallback's where the file is missing or no
/// picture, and empty where it draws nothing.
[[nodiscard]] QString drawnFileName(const Item& image);

} // namespace corvena
