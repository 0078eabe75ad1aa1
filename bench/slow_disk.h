#pragma once

#include <chrono>

namespace corvena::bench {

/// While one lives, each sync of the disk that this process makes (fsync, fdatasync and msync, from any
/// thread and any library, SQLite's and Qt's included) first waits: a disk that is slow to keep what it was
/// given. This program stands in front of the C library's calls and hands each on. Only one may live at a
/// time.
class SlowDisk {
public:
    explicit SlowDisk(std::chrono::milliseconds eachSync);
    ~SlowDisk();
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
};

} // namespace corvena::bench
