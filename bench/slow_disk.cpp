#include "slow_disk.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <atomic>
#include <thread>

namespace corvena::bench {
namespace {

std::atomic<std::chrono::milliseconds::rep> syncWait = 0;

void waitForTheDisk() {
    if (const auto wait = syncWait.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
}

/// The C library's own function of that name.
template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

SlowDisk::SlowDisk(std::chrono::milliseconds eachSync) {
    syncWait = eachSync.count();
}

SlowDisk::~SlowDisk() {
    syncWait = 0;
}

} // namespace corvena::bench

// The stand-ins, which wait and then hand the call on unchanged. Their parameters bear the C library's names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" int fsync(int __fd) {
    static const auto real = corvena::bench::next<int(int)>("fsync");
    corvena::bench::waitForTheDisk();
    return real(__fd);
}

extern "C" int fdatasync(int __fildes) {
    static const auto real = corvena::bench::next<int(int)>("fdatasync");
    corvena::bench::waitForTheDisk();
    return real(__fildes);
}

extern "C" int msync(void* __addr, size_t __len, int __flags) {
    static const auto real = corvena::bench::next<int(void*, size_t, int)>("msync");
    if (__flags & MS_SYNC)
        corvena::bench::waitForTheDisk();
    return real(__addr, __len, __flags);
}
// NOLINTEND(bugprone-reserved-identifier)
