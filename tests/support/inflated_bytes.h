#pragma once

#include <QtGlobal>

namespace corvena {

/// The bytes that zlib's inflate gives out on this thread while one lives, whichever library calls it: the
/// test binary stands in front of zlib's own and hands each call on. What a PNG's data unpack to is counted
/// so, however quickly it goes.
class InflatedBytes {
public:
    InflatedBytes();
    ~InflatedBytes();
    InflatedBytes(const InflatedBytes&) = delete;
    InflatedBytes& operator=(const InflatedBytes&) = delete;

    [[nodiscard]] qint64 count() const { return count_; }

private:
    qint64 count_ = 0;
};

} // namespace corvena
