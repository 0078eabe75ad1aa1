/*
 * Replaces the process's C allocation functions with wrappers that add a block's usable size to a
 * running total and raise a high-water mark; `allocationPeak` reports that mark relative to the
 * total at the last `forgetAllocationPeak`. The counters are atomics because several threads may
 * allocate at once. Under the address sanitizer nothing is replaced and the peak is a constant 0.
 */
#include "allocations/allocation_meter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <malloc.h>

namespace corvena {

#if defined(__SANITIZE_ADDRESS__)
std::size_t allocationPeak() {
    return 0;
}

void forgetAllocationPeak() {}
#else
namespace {

std::atomic<std::ptrdiff_t> held{0};
std::atomic<std::ptrdiff_t> highest{0};
std::atomic<std::ptrdiff_t> base{0};

// `fetch_add` returns the total before the change, so the change is added again to get the new
// one. A failed exchange reloads `seen`, which ends the loop once another thread has stored a mark
// at least as high.
void count(std::ptrdiff_t change) {
    const std::ptrdiff_t now = held.fetch_add(change, std::memory_order_relaxed) + change;
    std::ptrdiff_t seen = highest.load(std::memory_order_relaxed);
    while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

void* counted(void* block) {
    if (block)
        count(static_cast<std::ptrdiff_t>(malloc_usable_size(block)));
    return block;
}

} // namespace

std::size_t allocationPeak() {
    // While another thread allocates, `base` can briefly exceed `highest`; without the clamp, a
    // difference of -200 would turn into a huge unsigned size.
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(highest.load() - base.load(), 0));
}

void forgetAllocationPeak() {
    base = held.load();
    highest = base.load();
}
#endif

} // namespace corvena

#if !defined(__SANITIZE_ADDRESS__)
// Standing in for the C library's allocator means taking its names, and handing on to its own entry points.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) {
    return corvena::counted(__libc_malloc(size));
}

void* calloc(size_t count, size_t size) {
    return corvena::counted(__libc_calloc(count, size));
}

void* realloc(void* block, size_t size) {
    // The old size must be read first, since the block may no longer exist after the call.
    const auto before = static_cast<std::ptrdiff_t>(block ? malloc_usable_size(block) : 0);
    void* moved = __libc_realloc(block, size);
    // A failed call leaves the old block alive, so its bytes stay counted; null for size 0 means
    // that it was freed. Growing from 100 to 200 usable bytes counts -100 and then +200.
    if (moved || size == 0)
        corvena::count(-before);
    return corvena::counted(moved);
}

void* memalign(size_t alignment, size_t size) {
    return corvena::counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** block, size_t alignment, size_t size) {
    *block = memalign(alignment, size);
    return *block || size == 0 ? 0 : ENOMEM;
}

void free(void* block) {
    if (block)
        corvena::count(-static_cast<std::ptrdiff_t>(malloc_usable_size(block)));
    __libc_free(block);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
#endif
