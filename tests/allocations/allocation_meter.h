#pragma once

#include <cstddef>

namespace corvena {

/// Whether this build counts what is allocated; the address sanitizer brings an allocator of its own.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool countsAllocations = false;
#else
inline constexpr bool countsAllocations = true;
#endif

/// The bytes that the whole process holds from malloc at most since the last `forgetAllocationPeak`,
/// beyond what it held then: exact, where the resident size that the system reports lags behind.
[[nodiscard]] std::size_t allocationPeak();
void forgetAllocationPeak();

} // namespace corvena
