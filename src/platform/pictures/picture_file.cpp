#include "platform/pictures/picture_file.h"

#include <sys/stat.h>

namespace corvena {
namespace {

FileVersion versionFrom(const struct stat& status) {
    return {.size = status.st_size,
            .modified = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
            .node = status.st_ino};
}

} // namespace

FileVersion versionOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return {};
    return versionFrom(status);
}

MappedPicture::MappedPicture(const QString& path, const FileVersion& version) : file_(path) {
    struct stat status {};
    if (version.size < 0 || version.size > largestPictureFile || !file_.open(QIODevice::ReadOnly) ||
        ::fstat(file_.handle(), &status) != 0 || versionFrom(status) != version)
        return;
    isThatVersion_ = true;
    if (version.size == 0)
        return;
    if (const uchar* mapped = file_.map(0, version.size))
        bytes_ = QByteArrayView(mapped, version.size);
}

MappedPicture::~MappedPicture() = default; // Closing the file unmaps it.

} // namespace corvena
