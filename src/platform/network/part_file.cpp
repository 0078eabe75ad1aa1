#include "platform/network/part_file.h"

#include "platform/pictures/picture_verdict.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

#include <unistd.h>

namespace corvena {
namespace {

/// The most of a download that waits in memory for the disk.
constexpr qint64 roomBytes = 256 << 10;

} // namespace

struct PartFile::OnDisk {
    QString target;
    QFile file;
    bool isBroken = false;

    /// Opens a part of a name of its own, so that two downloads of one file don't write into each other.
    void open() {
        QDir().mkpath(QFileInfo(target).absolutePath());
        do
            file.setFileName(target + u'.' + QString::number(QRandomGenerator::global()->generate(), 36) +
                             suffix.toString());
        while (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly) && file.exists());
        isBroken = !file.isOpen();
    }

    void write(const QByteArray& piece) {
        if (!file.isOpen() && !isBroken)
            open();
        isBroken = isBroken || file.write(piece) != piece.size();
    }

    [[nodiscard]] Kept keep() {
        write({});
        // Flushing first is what reveals a full disk.
        if (isBroken || !file.flush())
            return {Kept::Unwritten};
        const qint64 bytes = file.size();
        uchar* mapped = bytes > 0 ? file.map(0, bytes) : nullptr;
        if (bytes > 0 && !mapped)
            return {Kept::Unwritten};
        const bool isPicture = judgePicture(QByteArrayView(mapped, mapped ? bytes : 0)).has_value();
        if (mapped)
            file.unmap(mapped);
        if (!isPicture)
            return {Kept::NoPicture};
        // Synced before it is renamed, the new name never stands for a file that is not all there.
        if (::fdatasync(file.handle()) != 0)
            return {Kept::Unwritten};
        file.close();
        if (std::rename(QFile::encodeName(file.fileName()).constData(),
                        QFile::encodeName(target).constData()))
            return {Kept::Unwritten};
        return {Kept::Whole, bytes};
    }

    void discard() {
        if (file.isOpen() || file.exists())
            file.remove();
    }
};

PartFile::PartFile(DiskQueue& disk, const QString& target)
    : disk_(disk), onDisk_(std::make_shared<OnDisk>()) {
    onDisk_->target = target;
}

PartFile::~PartFile() {
    queued_->onWritten = {};
    if (!handedOver_)
        disk_.run([onDisk = onDisk_] { onDisk->discard(); });
}

void PartFile::append(QByteArray piece) {
    queued_->bytes += piece.size();
    disk_.run(
        [onDisk = onDisk_, piece = std::move(piece)] {
            onDisk->write(piece);
            return piece.size();
        },
        [queued = queued_](qsizetype written) {
            queued->bytes -= written;
            if (queued->onWritten)
                queued->onWritten();
        });
}

bool PartFile::hasRoom() const {
    return queued_->bytes < roomBytes;
}

void PartFile::onWritten(Action action) {
    queued_->onWritten = std::move(action);
}

void PartFile::keep(std::function<void(Kept)> onKept) {
    handedOver_ = true;
    queued_->onWritten = {};
    disk_.run(
        [onDisk = onDisk_] {
            const Kept kept = onDisk->keep();
            if (kept.outcome != Kept::Whole)
                onDisk->discard();
            return kept;
        },
        std::move(onKept));
}

void PartFile::discard(Action then) {
    handedOver_ = true;
    queued_->onWritten = {};
    disk_.run(
        [onDisk = onDisk_] {
            onDisk->discard();
            return true;
        },
        [then = std::move(then)](bool) { then(); });
}

} // namespace corvena
