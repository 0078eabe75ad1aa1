/*
 * Holds the app's folders under a byte limit by removing the pictures used longest ago. The disk
 * is read on the disk queue, and the counts change only in what comes back from it and in the file
 * changes noted here. The first full read arrives in `take`; changes noted before then wait in
 * `early_`. Each later `add` or `makeRoomForWrite` reads the other files and the free space again,
 * sets the limit from them, and only then chooses what goes.
 */
#include "platform/network/folder_keeper.h"

#include "platform/network/part_file.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <numeric>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace corvena {
namespace {

using Contents = FolderKeeper::Contents;
using Chosen = FolderKeeper::Chosen;

// Drops what is finer than a millisecond: 12 s and 345,678,901 ns give 12,345.
qint64 millisecondsOf(const timespec& time) {
    return static_cast<qint64>(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000;
}

/// A folder of ours, opened so that a link in its place is never followed.
int openFolder(const QString& path) {
    // O_NOFOLLOW concerns the last part of the path: a link there makes the open fail, and the
    // callers then pass over the folder.
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

/// Removes a link that stands in `folder`, never what it leads to, and makes again a folder that it stood
/// for.
void removeLink(int folder, const char* name) {
    struct stat target {};
    // With no flags the call follows the link, and it must come before the unlinking, after which
    // nothing tells what the link led to. A link that leads nowhere is just removed.
    const bool stoodForAFolder = ::fstatat(folder, name, &target, 0) == 0 && S_ISDIR(target.st_mode);
    if (::unlinkat(folder, name, 0) == 0 && stoodForAFolder)
        ::mkdirat(folder, name, 0777);
}

/// What the disk under `folder` has free past the reserve that the folders leave it.
std::optional<qint64> roomBeside(const QString& folder) {
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return std::nullopt;
    const auto block = static_cast<qint64>(disk.f_frsize);
    const qint64 size = static_cast<qint64>(disk.f_blocks) * block;
    const qint64 free = static_cast<qint64>(disk.f_bavail) * block;
    // The twentieth exceeds 50 MB on disks larger than 1,000 MB. The result may be negative: 3,000
    // MB free on a disk of 64,000 MB, whose reserve is 3,200 MB, gives -200 MB.
    return free - std::max(size / 20, FolderKeeper::smallestReserve);
}

enum class Reading { AtLaunch, OthersOnly };

/// Reads what `folder` holds and, with `subfolders`, what those directly in it hold. At launch, what is left
/// of parts from a run that was ended is removed; afterwards, parts under way are not counted. Only the
/// files that are read are asked their size, since a folder may hold thousands of pictures.
void readFolder(const QString& folder, bool subfolders, Reading reading, Contents& read) {
    const int descriptor = openFolder(folder);
    DIR* listing = descriptor < 0 ? nullptr : ::fdopendir(descriptor);
    if (!listing) {
        // A listing that opens takes over the descriptor, and `closedir` closes both; only when
        // `fdopendir` fails is it still ours to close.
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        const QString path = folder + u'/' + name;
        const bool isPart = name.endsWith(PartFile::suffix);
        const bool isPicture = isPictureName(name);
        // A shortcut that spares the size query. Where the file system doesn't tell the type, the
        // entry goes on to `fstatat`, and the branches below leave it uncounted all the same.
        if (name == u"." || name == u".." ||
            (entry->d_type == DT_REG && reading == Reading::OthersOnly && (isPart || isPicture)))
            continue;
        struct stat status {};
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISLNK(status.st_mode)) {
            removeLink(descriptor, entry->d_name);
        } else if (S_ISDIR(status.st_mode)) {
            // Passing false ends the descent one level down.
            if (subfolders)
                readFolder(path, false, reading, read);
        } else if (!S_ISREG(status.st_mode)) {
            continue;
        } else if (isPart) {
            if (reading == Reading::AtLaunch)
                ::unlinkat(descriptor, entry->d_name, 0);
        } else if (!isPicture) {
            read.others.insert(path, status.st_size);
        } else if (reading == Reading::AtLaunch) {
            const qint64 usedAt = millisecondsOf(status.st_atim);
            read.pictures.insert(path, {versionFrom(status), usedAt});
            // The path is part of the key, so two pictures used in the same millisecond both keep
            // an entry.
            read.byUse.emplace(usedAt, path);
        }
    }
    ::closedir(listing);
}

Contents readFolders(const QStringList& folders, Reading reading) {
    Contents read;
    for (const QString& folder : folders) {
        readFolder(folder, true, reading, read);
        // The folders may lie on different disks, so the one with the least room decides. If no
        // disk tells, `room` stays empty and the bound alone holds.
        if (const auto room = roomBeside(folder))
            read.room = std::min(read.room.value_or(*room), *room);
    }
    return read;
}

/// Removes each file chosen while it is still the version that was counted. What took its place meanwhile
/// stays, and is handed back to be counted.
Chosen removeCounted(const Chosen& chosen) {
    Chosen stayed;
    for (const auto& [path, picture] : chosen) {
        const int folder = openFolder(path.section(u'/', 0, -2));
        if (folder < 0)
            continue;
        const QByteArray name = QFile::encodeName(path.section(u'/', -1));
        struct stat status {};
        // A file already gone, or replaced by something that isn't a regular file, is not handed
        // back and so stays uncounted.
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            if (versionFrom(status) == picture.version)
                ::unlinkat(folder, name.constData(), 0);
            else
                stayed.emplace_back(path, Contents::Picture{versionFrom(status), picture.usedAt});
        }
        ::close(folder);
    }
    return stayed;
}

qint64 sumOf(const QHash<QString, qint64>& others) {
    return std::accumulate(others.cbegin(), others.cend(), qint64{0});
}

} // namespace

bool isPictureName(QStringView fileName) {
    return fileName.endsWith(u".jpg", Qt::CaseInsensitive) ||
           fileName.endsWith(u".jpeg", Qt::CaseInsensitive) ||
           fileName.endsWith(u".png", Qt::CaseInsensitive);
}

FolderKeeper::FolderKeeper(DiskQueue& disk, const Files& files, QStringList folders, qint64 bound)
    : disk_(disk), folders_(std::move(folders)), bound_(bound) {
    // A file may be removed on another thread; the counts are kept on this one. A file written there is
    // known by its size alone, until the disk is asked.
    listening_ = files.changed.listen([this](const FileChange& change) {
        // Runs at once for a change made on this thread and is queued for one made on another.
        // With `home_` as its context, a queued call is dropped once the keeper is gone.
        QMetaObject::invokeMethod(
            &home_,
            [this, change] {
                note({change.kind, change.path, {.size = change.bytes}});
            },
            Qt::AutoConnection);
    });
    // Asked for after the listener is in place, so that a change made during the read is noted
    // too.
    disk_.run([folders = folders_] { return readFolders(folders, Reading::AtLaunch); },
              [this](Contents read) { take(std::move(read)); });
}

void FolderKeeper::keep(std::function<QSet<QString>()> keptNames) {
    kept_.push_back(std::move(keptNames));
}

void FolderKeeper::add(const QString& path, const FileVersion& version, Action then) {
    // Counted before the folders are read again, so that `total` includes the new file when the
    // limit is checked.
    note({FileChange::Written, path, version});
    readAgain(path, std::move(then));
}

void FolderKeeper::makeRoomForWrite(Action then) {
    // The empty path matches no picture, so only the kept names are spared.
    readAgain({}, std::move(then));
}

void FolderKeeper::readAgain(const QString& newest, Action then) {
    // The launch read was queued first and the queue keeps its order, so `take` has run before
    // this result arrives.
    disk_.run([folders = folders_] { return readFolders(folders, Reading::OthersOnly); },
              [this, newest, then = std::move(then)](Contents read) mutable {
                  contents_.others = std::move(read.others);
                  otherBytes_ = sumOf(contents_.others);
                  // The limit is worked out from `total`, so the new sum of the others must be in
                  // place first.
                  holdUnder(read.room);
                  makeRoom(newest, std::move(then));
              });
}

void FolderKeeper::holdUnder(std::optional<qint64> room) {
    // With a bound of 256 MB and 200 MB held, a room of 100 MB leaves the limit at 256, 30 MB
    // lowers it to 230, and -20 MB to 180, which is less than is held, so pictures must go.
    limit_ = room ? std::min(bound_, total() + *room) : bound_;
}

void FolderKeeper::makeRoom(const QString& newest, Action then) {
    Chosen gone;
    // A limit of 256 MB gives a goal of 240 MB. For a negative limit nothing is taken off, since a
    // sixteenth of it would lift the goal above the limit.
    const qint64 goal = limit_ - std::max(limit_, qint64{0}) / 16;
    // Decided once: removal starts only above the limit but then goes on down to the goal.
    const bool isOver = total() > limit_;
    const QSet<QString> kept = isOver ? keptNames() : QSet<QString>();
    for (auto each = contents_.byUse.cbegin(); isOver && total() > goal && each != contents_.byUse.cend();) {
        const QString& path = each->second;
        // Kept names carry no folder, so a picture of that name stays in whichever folder it lies.
        if (path == newest || kept.contains(path.mid(path.lastIndexOf(u'/') + 1))) {
            ++each;
            continue;
        }
        gone.emplace_back(path, contents_.pictures.take(path));
        pictureBytes_ -= gone.back().second.version.size;
        // `path` refers into this entry, so the entry goes last.
        each = contents_.byUse.erase(each);
    }
    // Also reached when the folders are over the limit but all that is left is kept: the caller
    // goes on regardless.
    if (gone.empty())
        return then();
    // The counts have already dropped; the files go on the disk's thread, and `then` waits until
    // they have.
    disk_.run([gone] { return removeCounted(gone); },
              [this, then = std::move(then)](const Chosen& stayed) {
                  // A path counted anew in the meantime has the fresher entry, which must not be
                  // overwritten.
                  for (const auto& [path, picture] : stayed)
                      if (!contents_.pictures.contains(path))
                          count(path, picture);
                  then();
              });
}

void FolderKeeper::note(const Change& change) {
    if (!isCounted_)
        return early_.push_back(change);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The last branch is for a use: the version stays and the time moves. It is copied into a new
    // `Picture` before `count` forgets the entry it came from. A path that is no counted picture
    // is ignored.
    if (change.kind == FileChange::Written)
        count(change.path, {change.version, now});
    else if (change.kind == FileChange::Removed)
        forget(change.path);
    else if (const auto used = contents_.pictures.constFind(change.path); used != contents_.pictures.cend())
        count(change.path, {used->version, now});
}

void FolderKeeper::count(const QString& path, const Contents::Picture& picture) {
    // Forgotten first, so that a file counted twice isn't summed twice: 3 MB replaced by 5 MB adds
    // 2.
    forget(path);
    if (isPictureName(path)) {
        contents_.pictures.insert(path, picture);
        contents_.byUse.emplace(picture.usedAt, path);
        pictureBytes_ += picture.version.size;
    } else {
        contents_.others.insert(path, picture.version.size);
        otherBytes_ += picture.version.size;
    }
}

void FolderKeeper::forget(const QString& path) {
    if (const auto picture = contents_.pictures.constFind(path); picture != contents_.pictures.cend()) {
        // The key must hold the very time stored with the picture, or a stale entry would stay in
        // `byUse`; so it is erased while `picture` is still valid.
        contents_.byUse.erase({picture->usedAt, path});
        pictureBytes_ -= picture->version.size;
        contents_.pictures.erase(picture);
    } else if (const auto other = contents_.others.constFind(path); other != contents_.others.cend()) {
        otherBytes_ -= *other;
        contents_.others.erase(other);
    }
}

void FolderKeeper::take(Contents contents) {
    contents_ = std::move(contents);
    pictureBytes_ =
        std::accumulate(contents_.pictures.cbegin(), contents_.pictures.cend(), qint64{0},
                        [](qint64 sum, const Contents::Picture& each) { return sum + each.version.size; });
    otherBytes_ = sumOf(contents_.others);
    holdUnder(contents_.room);
    // Set before the replay, or `note` would put the changes back into `early_`. They are replayed
    // in their order, with the present time as their last use.
    isCounted_ = true;
    for (const Change& change : std::exchange(early_, {}))
        note(change);
}

QSet<QString> FolderKeeper::keptNames() const {
    QSet<QString> names;
    // Asked afresh each time, since the names may have changed since the last.
    for (const auto& namesOf : kept_)
        names.unite(namesOf());
    return names;
}

} // namespace corvena
