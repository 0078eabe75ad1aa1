#include "support/small_disk.h"

#include <QFileInfo>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>

namespace corvena {
namespace {

constexpr qint64 blockBytes = 4096;

struct Disk {
    std::string folder; ///< Ends in a slash.
    qint64 size = 0;
    qint64 others = 0;
    int failure = 0;
};

std::mutex guard;
Disk* disk = nullptr;                   // Set while a SmallDisk lives.
std::atomic<bool> isStandingIn = false; // Read first, so that a call on no small disk costs nothing.

/// What the files below `folder` hold, links not followed.
qint64 heldBelow(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return 0;
    qint64 held = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat status {};
        if (name == "." || name == ".." ||
            ::fstatat(::dirfd(listing), name.c_str(), &status, AT_SYMLINK_NOFOLLOW))
            continue;
        if (S_ISDIR(status.st_mode))
            held += heldBelow(folder + name + '/');
        else if (S_ISREG(status.st_mode))
            held += status.st_size;
    }
    ::closedir(listing);
    return held;
}

qint64 freeOn(const Disk& on) {
    return std::max(qint64{0}, on.size - on.others - heldBelow(on.folder));
}

bool isBelow(const Disk& on, const std::string& path) {
    return (path + '/').starts_with(on.folder);
}

std::string pathOf(int descriptor) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

/// The C library's own function of that name.
template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

SmallDisk::SmallDisk(const QString& folder, qint64 size) {
    const std::scoped_lock lock(guard);
    disk = new Disk{.folder = QFile::encodeName(QFileInfo(folder).canonicalFilePath()).toStdString() + '/',
                    .size = size};
    isStandingIn = true;
}

SmallDisk::~SmallDisk() {
    const std::scoped_lock lock(guard);
    isStandingIn = false;
    delete std::exchange(disk, nullptr);
}

void SmallDisk::fill(qint64 bytes) {
    const std::scoped_lock lock(guard);
    disk->others = bytes;
}

qint64 SmallDisk::free() const {
    const std::scoped_lock lock(guard);
    return freeOn(*disk);
}

void SmallDisk::failWrites(int error) {
    const std::scoped_lock lock(guard);
    disk->failure = error;
}

} // namespace corvena

// The stand-ins, whose parameters can't bear the C library's reserved names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto real = corvena::next<ssize_t(int, const void*, size_t)>("write");
    if (!corvena::isStandingIn)
        return real(descriptor, bytes, count);
    const std::string path = corvena::pathOf(descriptor);
    const std::scoped_lock lock(corvena::guard);
    if (!corvena::disk || !corvena::isBelow(*corvena::disk, path))
        return real(descriptor, bytes, count);
    if (corvena::disk->failure != 0) {
        errno = corvena::disk->failure;
        return -1;
    }
    const auto fits = static_cast<size_t>(corvena::freeOn(*corvena::disk));
    if (fits == 0 && count > 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, bytes, std::min(count, fits));
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int statvfs(const char* path, struct statvfs* status) {
    static const auto real = corvena::next<int(const char*, struct statvfs*)>("statvfs");
    const int result = real(path, status);
    const std::scoped_lock lock(corvena::guard);
    if (result != 0 || !corvena::disk || !corvena::isBelow(*corvena::disk, path))
        return result;
    status->f_bsize = status->f_frsize = corvena::blockBytes;
    status->f_blocks = static_cast<fsblkcnt_t>(corvena::disk->size / corvena::blockBytes);
    status->f_bfree = status->f_bavail =
        static_cast<fsblkcnt_t>(corvena::freeOn(*corvena::disk) / corvena::blockBytes);
    return result;
}
