#pragma once

#include "platform/action.h"
#include "platform/files.h"
#include "platform/lifetime.h"
#include "platform/network/disk_queue.h"

#include <QHash>
#include <QSet>

#include <set>
#include <vector>

namespace corvena {

/// Whether a file is named as a picture, the only kind that is ever removed to make room.
[[nodiscard]] bool isPictureName(QStringView fileName);

/// What the app's folders hold: each file's size and each picture's last use. It reads them from the disk
/// once, at launch, on the disk queue, and then keeps them as the app writes, draws and removes, so that
/// making room reads no clock and no file to compare two pictures. The use stays noted on the file too, so
/// that the order survives a restart.
class FolderKeeper {
public:
    /// Counts the files directly in `folders` and in their subfolders.
    FolderKeeper(DiskQueue& disk, const Files& files, QStringList folders, qint64 bound);

    /// Adds the names of files that must stay when room is made, such as the pictures on screen.
    void keep(std::function<QSet<QString>()> keptNames);

    /// Counts a download that now holds `bytes` in `path`, and the files that are no pictures again, since
    /// others write to them. Once the folders hold more than their bound, it removes the pictures used
    /// longest ago, but for this one and those kept, until a sixteenth of the bound is free, so that the next
    /// downloads needn't make room again; a picture within a download's own limit is thus kept even when
    /// nothing can go. Calls `then` once the room is made.
    void add(const QString& path, qint64 bytes, Action then);

    /// What the folders hold.
    struct Contents {
        struct Picture {
            qint64 bytes = 0;
            qint64 usedAt = 0; ///< In milliseconds since the epoch, as on the file.
        };
        QHash<QString, Picture> pictures;
        std::set<std::pair<qint64, QString>> byUse; ///< The pictures, used longest ago first.
        QHash<QString, qint64> others;
    };

private:
    /// All that the folders hold, as far as it is known.
    [[nodiscard]] qint64 total() const { return pictureBytes_ + otherBytes_; }
    void note(const FileChange& change);
    /// Counts a file that holds `bytes`, as used now when it is a picture.
    void count(const QString& path, qint64 bytes);
    void forget(const QString& path);
    void take(Contents contents);
    void makeRoom(const QString& newest, Action then);
    [[nodiscard]] QSet<QString> keptNames() const;

    DiskQueue& disk_;
    const QStringList folders_;
    const qint64 bound_;
    Subscription listening_;
    bool isCounted_ = false;
    std::vector<FileChange> early_; ///< What the app did before the count came.
    Contents contents_;
    qint64 pictureBytes_ = 0;
    qint64 otherBytes_ = 0;
    std::vector<std::function<QSet<QString>()>> kept_;
    // Of the thread that the counts are kept on; made last, so gone before what it would touch.
    QObject home_;
};

} // namespace corvena
