#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvena {

bool isPlainFileName(const QString& name) {
    const auto forbidden = [](QChar c) { return c == u'/' || c == u'\\' || c < u' '; };
    return !name.isEmpty() && name != u"." && !name.contains(u"..") && std::ranges::none_of(name, forbidden);
}

bool syncFolder(const QString& folder) {
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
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
    return isPlainFileName(file.name) && QFile(path(file)).open(QIODevice::ReadOnly);
}

std::optional<QByteArray> Files::read(const File& file) const {
    QFile source(path(file));
    if (!isPlainFileName(file.name) || !source.open(QIODevice::ReadOnly))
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
    return folder != Folder::Resource && QDir().mkpath(folderPath(folder, subfolder));
}

void Files::recordUse(const File& file) const {
    if (file.folder == Folder::Resource || !isPlainFileName(file.name))
        return;
    const timespec accessedNow[2]{{.tv_sec = 0, .tv_nsec = UTIME_NOW}, {.tv_sec = 0, .tv_nsec = UTIME_OMIT}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path(file)).constData(), accessedNow, 0) == 0)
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

QString Files::folderPath(Folder folder, const QString& subfolder) const {
    const QString& root = folder == Folder::Resource    ? resources_
                          : folder == Folder::Documents ? documents_
                                                        : temporary_;
    return subfolder.isEmpty() ? root : root + u'/' + subfolder;
}

} // namespace corvena
