#pragma once

#include "platform/files.h"

namespace corvena {

struct App;

/// A picture on the publisher server and the file that it is kept in.
struct RemotePicture {
    QString address;
    File file;
};

/// Where each kind of picture comes from and goes to. An id that is no plain file name gives a file without
/// a name, which is never read or written.
namespace photo_cache {

inline constexpr auto beachFolder = "beaches";

/// Each launch copies this resource to `placeholderCopy`.
inline constexpr auto placeholderSource = "qmark.png.txt";
inline constexpr auto placeholderCopy = "qmark.png";

/// What a row shows while its picture is missing: the copy, or its source where no copy could be written.
[[nodiscard]] File placeholder(const App& app);

/// `size` is a letter: L for a list, M and H for a page.
[[nodiscard]] RemotePicture businessPhoto(const App& app, const QString& id, int number, QChar size);
[[nodiscard]] RemotePicture businessLogo(const App& app, const QString& id);
[[nodiscard]] RemotePicture promotionPicture(const App& app, const QString& id, QChar size);
[[nodiscard]] RemotePicture beachPhoto(const App& app, const QString& id, int number, QChar size);
/// `island` is "corvena" or "quilena".
[[nodiscard]] RemotePicture galleryPhoto(const App& app, const QString& island, int number);

[[nodiscard]] inline RemotePicture businessThumbnail(const App& app, const QString& id) {
    return businessPhoto(app, id, 1, u'L');
}
[[nodiscard]] inline RemotePicture beachThumbnail(const App& app, const QString& id) {
    return beachPhoto(app, id, 1, u'L');
}

} // namespace photo_cache
} // namespace corvena
