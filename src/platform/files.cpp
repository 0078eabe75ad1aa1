#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvena {
namespace {

/// Opens a file to read it; in the app's own folders never through a link, which may lead anywhere.
bool openToRead(QFile& file, const QString& path, Folder folder) {
    const int noLink = folder == Folder::Resource ? 0 : O_NOFOLLOW;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | noLink);
    if (descriptor < 0)
        return false;
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}

/// Makes `path` a folder. A link in its place is removed first, never its target, so that nothing meant for
/// the folder goes through it to wherever it leads.
bool makeOwnFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return true;
        if (!S_ISLNK(status.st_mode) || ::unlink(name.constData()) != 0)
            return false;
    }
    return ::mkdir(name.constData(), 0777) == 0 || errno == EEXIST;
}

} // namespace

bool isPlainFileName(const QString& name) {
    const auto forbidden = [](QChar c) { return c == u'/' || c == u'\\' || c < u' '; };
    return !name.isEmpty() && name != u"." && !name.contains(u"..") && std::ranges::none_of(name, forbidden);
}

File File::resource(const QString& path) {
    return {Folder::Resource, path.section(u'/', 0, -2), path.section(u'/', -1)};
}

Files::Files(QString resourceDir, const QString& dataDir) : resources_(std::move(resourceDir)) {
    if (dataDir.isEmpty()) {
        documents_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/documents";
        temporary_ = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/tmp";
    } else {
        documents_ = QDir(dataDir).absoluteFilePath("documents");
        temporary_ = QDir(dataDir).absoluteFilePath("tmp");
    }
    makeFolder(Folder::Documents, {});
    makeFolder(Folder::Temporary, {});
}

QString Files::path(const File& file) const {
    return isPlainFileName(file.name) ? folderPath(file.folder, file.subfolder) + u'/' + file.name
                                      : QString();
}

bool Files::exists(const File& file) const {
    QFile source;
    return isPlainFileName(file.name) && openToRead(source, path(file), file.folder);
}

std::optional<QByteArray> Files::read(const File& file) const {
    QFile source;
    if (!isPlainFileName(file.name) || !openToRead(source, path(file), file.folder))
        return std::nullopt;
    QByteArray content = source.readAll();
    if (source.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool Files::write(const File& file, const QByteArray& content) const {
    if (!isPlainFileName(file.name) || !makeFolder(file.folder, file.subfolder))
        return false;
    QSaveFile target(path(file));
    // Flushing first is what reveals a full disk; committing alone would put a short file in place.
    if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size() || !target.flush() ||
        !target.commit())
        return false;
    changed.send({.kind = FileChange::Written, .path = path(file), .bytes = content.size()});
    // The commit synced the bytes and then put them in place under the name, which is the folder's to keep.
    return syncFolder(folderPath(file.folder, file.subfolder));
}

bool Files::makeFolder(Folder folder, const QString& subfolder) const {
    if (folder == Folder::Resource)
        return false;
    // What lies above the app's folders is the user's own, links and all.
    QString made = folderPath(folder, {});
    if (!QDir().mkpath(QFileInfo(made).path()) || !makeOwnFolder(made))
        return false;
    for (const QString& each : subfolder.split(u'/', Qt::SkipEmptyParts))
        if (!makeOwnFolder(made += u'/' + each))
            return false;
    return true;
}

void Files::recordUse(const File& file) const {
    if (file.folder == Folder::Resource || !isPlainFileName(file.name))
        return;
    const timespec accessedNow[2]{{.tv_sec = 0, .tv_nsec = UTIME_NOW}, {.tv_sec = 0, .tv_nsec = UTIME_OMIT}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path(file)).constData(), accessedNow, AT_SYMLINK_NOFOLLOW) ==
        0)
        changed.send({.kind = FileChange::Used, .path = path(file)});
}

bool Files::remove(const File& file) const {
    if (file.folder == Folder::Resource || !isPlainFileName(file.name))
        return false;
    QFile target(path(file));
    if (!target.remove() && target.exists())
        return false;
    changed.send({.kind = FileChange::Removed, .path = path(file)});
    return true;
}

bool syncFolder(const QString& folderPath) {
    const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0;
    return ::close(folder) == 0 && synced;
}

QString Files::folderPath(Folder folder, const QString& subfolder) const {
    const QString& root = folder == Folder::Resource    ? resources_
                          : folder == Folder::Documents ? documents_
                                                        : temporary_;
    return subfolder.isEmpty() ? root : root + u'/' + subfolder;
}

} // namespace corvena
