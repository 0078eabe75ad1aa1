#include "platform/network/part_file.h"

#include "platform/pictures/picture_verdict.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvena {
namespace {

/// The most of a download that waits in memory for the disk.
constexpr qint64 roomBytes = 256 << 10;

/// Writes what it can of `bytes`, and tells how much that was; errno tells why it stopped short.
qsizetype writeAll(int file, QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(file, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    return done;
}

bool isOutOfRoom() {
    return errno == ENOSPC || errno == EDQUOT;
}

[[nodiscard]] bool isPictureAt(int file, qint64 bytes) {
    if (bytes == 0)
        return false;
    void* mapped = ::mmap(nullptr, static_cast<size_t>(bytes), PROT_READ, MAP_SHARED, file, 0);
    if (mapped == MAP_FAILED)
        return false;
    const bool isPicture = judgePicture(QByteArrayView(static_cast<const char*>(mapped), bytes)).has_value();
    ::munmap(mapped, static_cast<size_t>(bytes));
    return isPicture;
}

} // namespace

struct PartFile::OnDisk {
    QString target;
    std::function<bool()> makeFolder;
    QString path; ///< The part's, while it is on the disk.
    int file = -1;
    bool isBroken = false;
    QByteArray unwritten; ///< What waits for room on a full disk; nothing is written after it meanwhile.

    /// Opens a part of a name of its own, so that two downloads of one file don't write into each other.
    /// A link in its place is never followed.
    bool open() {
        if (!makeFolder())
            return false;
        do {
            path = target + u'.' + QString::number(QRandomGenerator::global()->generate(), 36) +
                   suffix.toString();
            file = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (file < 0 && errno == EEXIST);
        if (file < 0)
            path.clear();
        return file >= 0;
    }

    struct Written {
        qsizetype bytes = 0; ///< That are done with, on the disk or not.
        bool wantsRoom = false;
    };

    Written write(const QByteArray& piece) {
        if (!unwritten.isEmpty()) {
            unwritten += piece;
            return {};
        }
        if (isBroken || (file < 0 && !open())) {
            isBroken = true;
            return {.bytes = piece.size()};
        }
        const qsizetype done = writeAll(file, piece);
        if (done == piece.size() || !isOutOfRoom()) {
            isBroken = done != piece.size();
            return {.bytes = piece.size()};
        }
        unwritten = piece.mid(done);
        return {.bytes = done, .wantsRoom = true};
    }

    /// Writes once more what waited for room; the part is broken when it still doesn't fit.
    qsizetype retry() {
        const QByteArray rest = std::exchange(unwritten, {});
        isBroken = isBroken || writeAll(file, rest) != rest.size();
        return rest.size();
    }

    /// Nothing while a piece waits for room.
    [[nodiscard]] std::optional<Kept> keep() {
        if (!unwritten.isEmpty())
            return std::nullopt;
        if (file < 0 && !isBroken)
            return Kept{Kept::NoPicture}; // Nothing came.
        struct stat status {};
        if (isBroken || ::fstat(file, &status) != 0)
            return Kept{Kept::Unwritten};
        if (!isPictureAt(file, status.st_size))
            return Kept{Kept::NoPicture};
        // Synced before it is renamed, the new name never stands for a file that is not all there; the
        // folder synced after it, the name stands.
        if (::fdatasync(file) != 0 || ::fstat(file, &status) != 0 || ::close(std::exchange(file, -1)) != 0 ||
            std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
            return Kept{Kept::Unwritten};
        path.clear();
        if (!syncFolder(target.section(u'/', 0, -2)))
            return Kept{Kept::Unwritten};
        return Kept{Kept::Whole, versionFrom(status)};
    }

    /// Unlinks the part by its name, whatever closing it says: nothing is buffered to lose.
    void discard() {
        if (file >= 0)
            ::close(std::exchange(file, -1));
        if (!path.isEmpty())
            ::unlink(QFile::encodeName(std::exchange(path, {})).constData());
        unwritten.clear();
    }
};

struct PartFile::Queued {
    DiskQueue& disk;
    MakeRoom makeRoom;
    qint64 bytes = 0;
    Action onWritten;
    bool isAwaitingRoom = false;
    std::vector<Action> afterRoom; ///< What goes to the disk once room is made.

    void wrote(qsizetype done) {
        bytes -= done;
        callIfSet(onWritten);
    }

    void whenRoomIsMade(Action action) {
        if (isAwaitingRoom)
            afterRoom.push_back(std::move(action));
        else
            action();
    }
};

void PartFile::askForRoom(const std::shared_ptr<OnDisk>& onDisk, const std::shared_ptr<Queued>& queued) {
    if (std::exchange(queued->isAwaitingRoom, true))
        return;
    queued->makeRoom([onDisk, queued] {
        queued->isAwaitingRoom = false;
        queued->disk.run([onDisk] { return onDisk->retry(); },
                         [queued](qsizetype done) { queued->wrote(done); });
        for (const Action& each : std::exchange(queued->afterRoom, {}))
            each();
    });
}

PartFile::PartFile(DiskQueue& disk, const Files& files, const File& target, MakeRoom makeRoom)
    : onDisk_(std::make_shared<OnDisk>()),
      queued_(std::make_shared<Queued>(Queued{.disk = disk, .makeRoom = std::move(makeRoom)})) {
    onDisk_->target = files.path(target);
    onDisk_->makeFolder = [&files, target] { return files.makeFolder(target.folder, target.subfolder); };
}

PartFile::~PartFile() {
    queued_->onWritten = {};
    if (!handedOver_)
        queued_->disk.run([onDisk = onDisk_] { onDisk->discard(); });
}

void PartFile::append(QByteArray piece) {
    queued_->bytes += piece.size();
    queued_->disk.run([onDisk = onDisk_, piece = std::move(piece)] { return onDisk->write(piece); },
                      [onDisk = onDisk_, queued = queued_](OnDisk::Written written) {
                          queued->wrote(written.bytes);
                          if (written.wantsRoom)
                              askForRoom(onDisk, queued);
                      });
}

bool PartFile::hasRoom() const {
    return queued_->bytes < roomBytes;
}

void PartFile::onWritten(Action action) {
    queued_->onWritten = std::move(action);
}

void PartFile::keepWhenWritten(const std::shared_ptr<OnDisk>& onDisk, const std::shared_ptr<Queued>& queued,
                               std::function<void(Kept)> onKept) {
    queued->disk.run(
        [onDisk] {
            const std::optional<Kept> kept = onDisk->keep();
            if (kept && kept->outcome != Kept::Whole)
                onDisk->discard();
            return kept;
        },
        [onDisk, queued, onKept = std::move(onKept)](const std::optional<Kept>& kept) {
            if (kept)
                return onKept(*kept);
            queued->whenRoomIsMade([onDisk, queued, onKept] { keepWhenWritten(onDisk, queued, onKept); });
        });
}

void PartFile::keep(std::function<void(Kept)> onKept) {
    handedOver_ = true;
    queued_->onWritten = {};
    keepWhenWritten(onDisk_, queued_, std::move(onKept));
}

void PartFile::discard(Action then) {
    handedOver_ = true;
    queued_->onWritten = {};
    queued_->disk.run(
        [onDisk = onDisk_] {
            onDisk->discard();
            return true;
        },
        [then = std::move(then)](bool) { then(); });
}

} // namespace corvena
