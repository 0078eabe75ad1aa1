#include "support/disk_calls.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace corvena {
namespace {

// Covers both the pointer and the list behind it. It isn't recursive, so a method that holds it
// must not call another that takes it.
std::mutex guard;
std::vector<DiskCall>* recorded = nullptr; // Set while a DiskCalls lives.
std::atomic<bool> isRecording = false;     // Read first, so that a call nobody records costs nothing.

// Asks /proc which file the descriptor is open on at this moment. The entry keeps that path, even
// when the file is renamed afterwards.
QString pathOf(int descriptor) {
    if (!isRecording)
        return {};
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(descriptor)).symLinkTarget();
}

// Joins a relative name to its folder: "a.db" in a descriptor open on /data becomes "/data/a.db".
// A name relative to the working directory stays as given.
QString pathAt(int folder, const char* name) {
    if (!isRecording)
        return {};
    const QString given = QString::fromLocal8Bit(name);
    return folder == AT_FDCWD || given.startsWith('/') ? given : pathOf(folder) + '/' + given;
}

void record(DiskCall::Kind kind, const QString& path, const QString& target = {}) {
    const std::scoped_lock lock(guard);
    // Looked at again under the lock, because the DiskCalls may have ended since `isRecording` was
    // read.
    if (recorded)
        recorded->push_back({kind, std::this_thread::get_id(), path, target});
}

/// The C library's own function of that name.
template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

DiskCalls::DiskCalls() {
    const std::scoped_lock lock(guard);
    recorded = new std::vector<DiskCall>;
    isRecording = true;
}

DiskCalls::~DiskCalls() {
    const std::scoped_lock lock(guard);
    isRecording = false;
    // Leaves null behind, so that a call already past the flag finds no list to write to.
    delete std::exchange(recorded, nullptr);
}

std::vector<DiskCall> DiskCalls::calls() const {
    const std::scoped_lock lock(guard);
    // A copy, so that the caller can walk it without the lock while other threads go on adding
    // entries.
    return *recorded;
}

int DiskCalls::syncsOn(std::thread::id thread) const {
    const std::scoped_lock lock(guard);
    return static_cast<int>(std::ranges::count_if(*recorded, [&](const DiskCall& call) {
        return call.kind == DiskCall::Sync && call.thread == thread;
    }));
}

// Looks for three entries in order, such as a sync of /d/tmp, a rename to /d/a and a sync of /d.
// Paths are compared as text, so `target` must be spelt as the call gave it. The first placement
// at `target` decides, whatever later ones do.
bool DiskCalls::placedDurably(const QString& target, const QString& source) const {
    // Taken through calls(), which locks for itself; this method must not hold `guard` here.
    const std::vector<DiskCall> made = calls();
    const QString folder = QFileInfo(target).absolutePath();
    const auto placed = std::ranges::find_if(
        made, [&](const DiskCall& call) { return call.kind == DiskCall::Rename && call.target == target; });
    const auto syncOf = [](auto matches) {
        return [matches](const DiskCall& call) { return call.kind == DiskCall::Sync && matches(call.path); };
    };
    // The check against the end comes first: without a placement, the first search would run over
    // the whole list. With an empty `source`, a sync of the folder itself doesn't count as one of
    // the file.
    return placed != made.end() && std::any_of(made.begin(), placed, syncOf([&](const QString& path) {
                                                   return source.isEmpty() ? path != folder : path == source;
                                               })) &&
           std::any_of(placed, made.end(), syncOf([&](const QString& path) { return path == folder; }));
}

} // namespace corvena

// The stand-ins. Each records its call, then hands it on unchanged. Their parameters bear the C library's
// names.
// NOLINTBEGIN(bugprone-reserved-identifier)
using corvena::DiskCall;

extern "C" int fsync(int __fd) {
    // Looked up at the first call and then kept.
    static const auto real = corvena::next<int(int)>("fsync");
    corvena::record(DiskCall::Sync, corvena::pathOf(__fd));
    return real(__fd);
}

extern "C" int fdatasync(int __fildes) {
    static const auto real = corvena::next<int(int)>("fdatasync");
    corvena::record(DiskCall::Sync, corvena::pathOf(__fildes));
    return real(__fildes);
}

extern "C" int msync(void* __addr, size_t __len, int __flags) {
    static const auto real = corvena::next<int(void*, size_t, int)>("msync");
    // MS_ASYNC doesn't wait for the disk, so it isn't counted. A mapping comes with no descriptor
    // to name its file, so the path stays empty; such a sync still counts in syncsOn, and in
    // placedDurably when `source` is empty.
    if (__flags & MS_SYNC)
        corvena::record(DiskCall::Sync, {});
    return real(__addr, __len, __flags);
}

extern "C" int rename(const char* __old, const char* __new) {
    static const auto real = corvena::next<int(const char*, const char*)>("rename");
    corvena::record(DiskCall::Rename, corvena::pathAt(AT_FDCWD, __old), corvena::pathAt(AT_FDCWD, __new));
    return real(__old, __new);
}

extern "C" int renameat(int __oldfd, const char* __old, int __newfd, const char* __new) {
    static const auto real = corvena::next<int(int, const char*, int, const char*)>("renameat");
    corvena::record(DiskCall::Rename, corvena::pathAt(__oldfd, __old), corvena::pathAt(__newfd, __new));
    return real(__oldfd, __old, __newfd, __new);
}

extern "C" int renameat2(int __oldfd, const char* __old, int __newfd, const char* __new, unsigned __flags) {
    static const auto real = corvena::next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    corvena::record(DiskCall::Rename, corvena::pathAt(__oldfd, __old), corvena::pathAt(__newfd, __new));
    return real(__oldfd, __old, __newfd, __new, __flags);
}

// A file made without a name (O_TMPFILE, as QSaveFile does) is put in place by a link.
extern "C" int linkat(int __fromfd, const char* __from, int __tofd, const char* __to, int __flags) {
    static const auto real = corvena::next<int(int, const char*, int, const char*, int)>("linkat");
    // Listed as a Rename so that placedDurably finds it as a placement. A source given as
    // "/proc/self/fd/7" is absolute and is kept in that form.
    corvena::record(DiskCall::Rename, corvena::pathAt(__fromfd, __from), corvena::pathAt(__tofd, __to));
    return real(__fromfd, __from, __tofd, __to, __flags);
}

extern "C" int unlink(const char* __name) {
    static const auto real = corvena::next<int(const char*)>("unlink");
    corvena::record(DiskCall::Remove, corvena::pathAt(AT_FDCWD, __name));
    return real(__name);
}

extern "C" int unlinkat(int __fd, const char* __name, int __flag) {
    static const auto real = corvena::next<int(int, const char*, int)>("unlinkat");
    corvena::record(DiskCall::Remove, corvena::pathAt(__fd, __name));
    return real(__fd, __name, __flag);
}
// NOLINTEND(bugprone-reserved-identifier)
