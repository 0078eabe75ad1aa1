#include "platform/network/folder_keeper.h"

#include "platform/network/part_file.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>

#include <numeric>

#include <dirent.h>
#include <sys/stat.h>

namespace corvena {
namespace {

using Contents = FolderKeeper::Contents;

qint64 millisecondsOf(const timespec& time) {
    return static_cast<qint64>(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000;
}

enum class Reading { AtLaunch, OthersOnly };

/// Reads what `folder` holds and, with `subfolders`, what those directly in it hold. At launch, what is left
/// of parts from a run that was ended is removed; afterwards, parts under way are not counted. Only the
/// files that are read are asked their size, since a folder may hold thousands of pictures.
void readFolder(const QString& folder, bool subfolders, Reading reading, Contents& read) {
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        const QString path = folder + u'/' + name;
        const bool isPart = name.endsWith(PartFile::suffix);
        const bool isPicture = isPictureName(name);
        if (name == u"." || name == u".." ||
            (entry->d_type == DT_REG && reading == Reading::OthersOnly && (isPart || isPicture)))
            continue;
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            if (subfolders)
                readFolder(path, false, reading, read);
        } else if (isPart) {
            if (reading == Reading::AtLaunch)
                QFile::remove(path);
        } else if (!isPicture) {
            read.others.insert(path, status.st_size);
        } else if (reading == Reading::AtLaunch) {
            const qint64 usedAt = millisecondsOf(status.st_atim);
            read.pictures.insert(path, {status.st_size, usedAt});
            read.byUse.emplace(usedAt, path);
        }
    }
    ::closedir(listing);
}

Contents readFolders(const QStringList& folders, Reading reading) {
    Contents read;
    for (const QString& folder : folders)
        readFolder(folder, true, reading, read);
    return read;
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
    // A file may be removed on another thread; the counts are kept on this one.
    listening_ = files.changed.listen([this](const FileChange& change) {
        QMetaObject::invokeMethod(
            &home_, [this, change] { note(change); }, Qt::AutoConnection);
    });
    disk_.run([folders = folders_] { return readFolders(folders, Reading::AtLaunch); },
              [this](Contents read) { take(std::move(read)); });
}

void FolderKeeper::keep(std::function<QSet<QString>()> keptNames) {
    kept_.push_back(std::move(keptNames));
}

void FolderKeeper::add(const QString& path, qint64 bytes, Action then) {
    note({.kind = FileChange::Written, .path = path, .bytes = bytes});
    disk_.run([folders = folders_] { return readFolders(folders, Reading::OthersOnly).others; },
              [this, path, then = std::move(then)](QHash<QString, qint64> others) mutable {
                  contents_.others = std::move(others);
                  otherBytes_ = sumOf(contents_.others);
                  makeRoom(path, std::move(then));
              });
}

void FolderKeeper::makeRoom(const QString& newest, Action then) {
    QStringList gone;
    const qint64 goal = bound_ - bound_ / 16;
    const bool isOver = total() > bound_;
    const QSet<QString> kept = isOver ? keptNames() : QSet<QString>();
    for (auto each = contents_.byUse.cbegin(); isOver && total() > goal && each != contents_.byUse.cend();) {
        const QString& path = each->second;
        if (path == newest || kept.contains(path.mid(path.lastIndexOf(u'/') + 1))) {
            ++each;
            continue;
        }
        pictureBytes_ -= contents_.pictures.take(path).bytes;
        gone.append(path);
        each = contents_.byUse.erase(each);
    }
    if (gone.isEmpty())
        return then();
    disk_.run(
        [gone] {
            for (const QString& path : gone)
                QFile::remove(path);
            return true;
        },
        [then = std::move(then)](bool) { then(); });
}

void FolderKeeper::note(const FileChange& change) {
    if (!isCounted_)
        return early_.push_back(change);
    if (change.kind == FileChange::Written)
        count(change.path, change.bytes);
    else if (change.kind == FileChange::Removed)
        forget(change.path);
    else if (const auto used = contents_.pictures.constFind(change.path); used != contents_.pictures.cend())
        count(change.path, used->bytes);
}

void FolderKeeper::count(const QString& path, qint64 bytes) {
    forget(path);
    if (isPictureName(path)) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        contents_.pictures.insert(path, {bytes, now});
        contents_.byUse.emplace(now, path);
        pictureBytes_ += bytes;
    } else {
        contents_.others.insert(path, bytes);
        otherBytes_ += bytes;
    }
}

void FolderKeeper::forget(const QString& path) {
    if (const auto picture = contents_.pictures.constFind(path); picture != contents_.pictures.cend()) {
        contents_.byUse.erase({picture->usedAt, path});
        pictureBytes_ -= picture->bytes;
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
                        [](qint64 sum, const Contents::Picture& each) { return sum + each.bytes; });
    otherBytes_ = sumOf(contents_.others);
    isCounted_ = true;
    for (const FileChange& change : std::exchange(early_, {}))
        note(change);
}

QSet<QString> FolderKeeper::keptNames() const {
    QSet<QString> names;
    for (const auto& namesOf : kept_)
        names.unite(namesOf());
    return names;
}

} // namespace corvena
