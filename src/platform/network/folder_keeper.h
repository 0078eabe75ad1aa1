#pragma once

#include "platform/action.h"
#include "platform/files.h"
#include "platform/lifetime.h"
#include "platform/network/disk_queue.h"
#include "platform/pictures/picture_file.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <set>
#include <vector>

namespace corvena {

/// Whether a file is named as a picture, the only kind that is ever removed to make room.
[[nodiscard]] bool isPictureName(QStringView fileName);

/// What the app's folders hold: each file's size and each picture's version and last use. It reads them from
/// the disk once, at launch, on the disk queue, and then keeps them as the app writes, draws and removes, so
/// that making room reads no clock and no file to compare two pictures. The use stays noted on the file too,
/// so that the order survives a restart. A link in the folders is never followed: it is removed, never its
/// target, and a folder that it stood for is made again.
///
/// The folders never take the last of the disk: besides their bound, they hold no more than they do plus
/// what the disk has free, less a reserve of a twentieth of the disk and at least 50 MB, as read with the
/// folders and whenever the disk has no room for a write.
class FolderKeeper {
public:
    static constexpr qint64 smallestReserve = 50LL << 20;

    /// Counts the files directly in `folders` and in their subfolders.
    FolderKeeper(DiskQueue& disk, const Files& files, QStringList folders, qint64 bound);

    /// Adds the names of files that must stay when room is made, such as the pictures on screen.
    void keep(std::function<QSet<QString>()> keptNames);

    /// Counts a download that now holds `version` in `path`, and the files that are no pictures again, since
    /// others write to them. Once the folders hold more than they may, it removes the pictures used longest
    /// ago, but for this one and those kept, until a sixteenth of the bound is free, so that the next
    /// downloads needn't make room again; a picture within a download's own limit is thus kept even when
    /// nothing can go. Calls `then` once the room is made.
    void add(const QString& path, const FileVersion& version, Action then);
    /// Makes room in the same way for a write that found the disk full, and then calls `then`.
    void makeRoomForWrite(Action then);

    /// What the folders hold.
    struct Contents {
        struct Picture {
            FileVersion version; ///< As counted; only that version is removed.
            qint64 usedAt = 0;   ///< In milliseconds since the epoch, as on the file.
        };
        QHash<QString, Picture> pictures;
        std::set<std::pair<qint64, QString>> byUse; ///< The pictures, used longest ago first.
        QHash<QString, qint64> others;
        /// What the disk has free past its reserve, when it tells.
        std::optional<qint64> room;
    };
    using Chosen = std::vector<std::pair<QString, Contents::Picture>>;

private:
    /// Something that the app did to a file, as far as it is known.
    struct Change {
        FileChange::Kind kind;
        QString path;
        FileVersion version; ///< Of a file written; its size alone when that is all that is known.
    };

    /// All that the folders hold, as far as it is known.
    [[nodiscard]] qint64 total() const { return pictureBytes_ + otherBytes_; }
    void note(const Change& change);
    void count(const QString& path, const Contents::Picture& picture);
    void forget(const QString& path);
    void take(Contents contents);
    /// Reads again what others write and the room on the disk, then makes room but for `newest`.
    void readAgain(const QString& newest, Action then);
    void holdUnder(std::optional<qint64> room);
    void makeRoom(const QString& newest, Action then);
    [[nodiscard]] QSet<QString> keptNames() const;

    DiskQueue& disk_;
    const QStringList folders_;
    const qint64 bound_;
    qint64 limit_ = bound_; ///< The bound, or less where the disk has less room.
    Subscription listening_;
    bool isCounted_ = false;
    std::vector<Change> early_; ///< What the app did before the count came.
    Contents contents_;
    qint64 pictureBytes_ = 0;
    qint64 otherBytes_ = 0;
    std::vector<std::function<QSet<QString>()>> kept_;
    // Of the thread that the counts are kept on; made last, so gone before what it would touch.
    QObject home_;
};

} // namespace corvena
