#include "platform/pictures/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace corvena {

FileVersion versionFrom(const struct stat& status) {
    return {.size = status.st_size,
            .modified = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
            .node = status.st_ino};
}

FileVersion versionOf(const QString& path) {
    struct stat status {};
    // A link is no picture of ours, wherever it leads.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return {};
    return versionFrom(status);
}

MappedPicture::MappedPicture(const QString& path, const FileVersion& version) : file_(path) {
    struct stat status {};
    // Never through a link, which may lead anywhere.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0 || !file_.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) ||
        version.size < 0 || version.size > largestPictureFile || ::fstat(file_.handle(), &status) != 0 ||
        versionFrom(status) != version)
        return;
    isThatVersion_ = true;
    if (version.size == 0)
        return;
    if (const uchar* mapped = file_.map(0, version.size))
        bytes_ = QByteArrayView(mapped, version.size);
}

MappedPicture::~MappedPicture() = default; // Closing the file unmaps it.

} // namespace corvena
