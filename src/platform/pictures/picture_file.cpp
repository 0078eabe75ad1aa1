#include "platform/pictures/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (version.size < 0)
        return;
    if (version.size > largestPictureFile) {
        bytes_ = PictureFailure::Corrupt;
        return;
    }
    struct stat status {};
    // Never through a link, which may lead anywhere.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const bool opened =
        descriptor >= 0 && file_.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (descriptor >= 0 && !opened)
        ::close(descriptor);
    if (!opened || ::fstat(file_.handle(), &status) != 0) {
        // A file that is still there but won't open says nothing of itself: no descriptor may be left.
        if (versionOf(path) == version)
            bytes_ = PictureFailure::Unavailable;
        return;
    }
    if (versionFrom(status) != version)
        return;
    if (version.size == 0) {
        bytes_ = QByteArrayView();
    } else if (const uchar* mapped = file_.map(0, version.size)) {
        bytes_ = QByteArrayView(mapped, version.size);
    } else {
        bytes_ = PictureFailure::Unavailable;
    }
}

MappedPicture::~MappedPicture() = default; // Closing the file unmaps it.

} // namespace corvena
