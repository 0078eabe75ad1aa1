#pragma once

#include <QString>

namespace corvena {

/// Makes a folder seem to lie on a disk of its own, of `size` bytes, which the test may fill as it likes:
/// statvfs on the folder or below tells what that disk has free, and a write to a file beneath it fails for
/// want of room (ENOSPC) once the disk is full, after writing what still fits. The test binary stands in
/// front of the C library's statvfs and write and hands on every other call. Only one may live at a time.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 size);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Has others take `bytes` of the disk, beside what the files in the folder hold.
    void fill(qint64 bytes);
    /// The size, less what others take and the files in the folder hold.
    [[nodiscard]] qint64 free() const;
    /// From now on every write to a file in the folder fails with `error`; 0 lets them through again.
    void failWrites(int error);
};

} // namespace corvena
