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

/// A drawn picture.
class Image : public Item {
public:
    Image() = default;
    Image(const Item& item, bool showsFile) : Item(item), showsFile_(showsFile) {}

    /// False when the fallback, or nothing, stands in for a file that is missing or no picture.
    [[nodiscard]] bool showsFile() const { return showsFile_; }

private:
    bool showsFile_ = false;
};

/// Draws the file as it is on disk now.
Image addImage(const Item& parent, const ImageSpec& spec);

} // namespace corvena
