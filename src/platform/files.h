#pragma once

#include "platform/signals.h"

#include <QString>

#include <optional>

namespace corvena {

enum class Folder { Resource, Documents, Temporary };

/// Whether `name` can only mean a file directly inside a folder.
[[nodiscard]] bool isPlainFileName(const QString& name);

/// Makes the names in `folderPath` last through a power cut, such as that of a file just renamed or linked
/// there: until then only the file's bytes are sure to be on the disk, not the name they go by. It waits for
/// the disk, so it belongs off the GUI thread.
[[nodiscard]] bool syncFolder(const QString& folderPath);

/// A file in one of the app's three folders. `name` may come from outside; `subfolder` never does.
struct File {
    Folder folder = Folder::Documents;
    QString subfolder;
    QString name;

    [[nodiscard]] static File resource(const QString& path);
    [[nodiscard]] static File document(const QString& name) { return {Folder::Documents, {}, name}; }
    [[nodiscard]] static File temporary(const QString& name) { return {Folder::Temporary, {}, name}; }
};

/// Something that the app did to one of its files, for whoever counts them.
struct FileChange {
    enum Kind { Written, Used, Removed } kind;
    QString path;
    qint64 bytes = 0; ///< What a file written holds.
};

/// Reads and writes the app's files. A file whose name is not plain is never touched.
class Files {
public:
    /// Without a `dataDir` the user's standard folders are used.
    Files(QString resourceDir, const QString& dataDir);

    /// Empty when the name is not plain.
    [[nodiscard]] QString path(const File& file) const;
    /// Where the files of `folder` lie.
    [[nodiscard]] QString folder(Folder folder) const { return folderPath(folder, {}); }
    /// Whether the file opens for reading. A link in the app's own folders reads as no file.
    [[nodiscard]] bool exists(const File& file) const;
    /// Nothing for a link in the app's own folders.
    [[nodiscard]] std::optional<QByteArray> read(const File& file) const;
    /// Replaces the file whole or leaves it as it was, and answers true once the new file lasts through a
    /// power cut. A missing subfolder is made. It waits for the disk, so it belongs off the GUI thread.
    bool write(const File& file, const QByteArray& content) const;
    /// Makes the folder and those above it; a link where one of the app's folders should be is replaced by
    /// the folder, its target left alone.
    bool makeFolder(Folder folder, const QString& subfolder) const;
    /// Notes in the file that it was used now, for making room by removing what was used longest ago. It is
    /// set explicitly, because a folder may be mounted so that reading never records it.
    void recordUse(const File& file) const;
    /// Whether the file is gone, or was never there.
    bool remove(const File& file) const;

    /// Each write, use and removal that took place, on the thread that asked for it. Listening to the files
    /// changes nothing in them.
    mutable Signal<const FileChange&> changed;

private:
    [[nodiscard]] QString folderPath(Folder folder, const QString& subfolder) const;

    QString resources_;
    QString documents_;
    QString temporary_;
};

} // namespace corvena
