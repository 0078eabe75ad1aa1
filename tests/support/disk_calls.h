#pragma once

#include <QString>

#include <thread>
#include <vector>

namespace corvena {

/// A call that makes the disk keep what was written, or that puts a file in place (a rename, or a link of a
/// file made without a name) or removes one.
struct DiskCall {
    enum Kind { Sync, Rename, Remove } kind;
    std::thread::id thread;
    QString path;   ///< What was synced, renamed or removed; for a sync of a folder, the folder.
    QString target; ///< Where a rename or link put the file.
};

/// Every sync (fsync, fdatasync, msync), rename, link and unlink that this process makes while one lives,
/// from any thread and any library, SQLite's and Qt's included: the test binary stands in front of the C
/// library's calls and hands each on. Only one may live at a time.
class DiskCalls {
public:
    DiskCalls();
    ~DiskCalls();
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;

    /// In the order they were made.
    [[nodiscard]] std::vector<DiskCall> calls() const;
    /// How many syncs `thread` made.
    [[nodiscard]] int syncsOn(std::thread::id thread) const;
    /// Whether a file was put in place at `target` only after a sync of `source` (of any file when that is
    /// empty), and its folder was synced after that: the order that keeps it through a power cut.
    [[nodiscard]] bool placedDurably(const QString& target, const QString& source = {}) const;
};

} // namespace corvena
