#pragma once

#include "platform/action.h"
#include "platform/files.h"
#include "platform/network/disk_queue.h"
#include "platform/pictures/picture_file.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace corvena {

/// How a part file ended.
struct Kept {
    enum Outcome {
        Whole,     ///< It took its target's place.
        NoPicture, ///< It was written whole but is no picture that is drawn; the target stays.
        Unwritten, ///< The disk took it only in part; the target stays.
    } outcome;
    FileVersion version; ///< What the target now holds, when it is whole.
};

/// Frees room on the disk, then calls its action.
using MakeRoom = std::function<void(Action)>;

/// The file that a download's body goes to as it comes, beside the file that it is to replace. It takes that
/// file's place only once it is written whole, judged a picture and synced, so that a crash or a kill at any
/// moment leaves the old file or the new one whole. Everything that it does to the disk runs on the disk
/// queue. A piece that the disk has no room for waits while room is made, and is then tried once more.
class PartFile {
public:
    /// What its name ends in; one left over from a run that was ended is removed at the next launch.
    static constexpr QStringView suffix = u".part";

    PartFile(DiskQueue& disk, const Files& files, const File& target, MakeRoom makeRoom);
    /// Removes the part, unless it was kept or discarded.
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    void append(QByteArray piece);
    /// Whether what was appended and is not yet on the disk leaves room for more. A download that waits for
    /// room stops reading, and so does its server, whose connection then waits too.
    [[nodiscard]] bool hasRoom() const;
    /// Called whenever a piece is on the disk, until the part is handed over or gone.
    void onWritten(Action action);
    /// Puts the part in its target's place, when it is a whole picture, and syncs the folder, so that the
    /// new name stands after a power cut; then tells how that went.
    void keep(std::function<void(Kept)> onKept);
    /// Removes the part, and then calls `then`.
    void discard(Action then);

private:
    struct OnDisk;
    struct Queued;

    /// Makes room once for a piece that the disk had none for, and then tries it again.
    static void askForRoom(const std::shared_ptr<OnDisk>& onDisk, const std::shared_ptr<Queued>& queued);
    /// Keeps the part once what waits for room is written too.
    static void keepWhenWritten(const std::shared_ptr<OnDisk>& onDisk, const std::shared_ptr<Queued>& queued,
                                std::function<void(Kept)> onKept);

    std::shared_ptr<OnDisk> onDisk_; // Touched on the disk's thread only,
    std::shared_ptr<Queued> queued_; // and this on this one.
    bool handedOver_ = false;
};

} // namespace corvena
