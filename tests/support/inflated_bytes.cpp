#include "support/inflated_bytes.h"

#include <dlfcn.h>
#include <zlib.h>

namespace corvena {
namespace {

thread_local qint64* counted = nullptr; // Set while an InflatedBytes lives on this thread.

} // namespace

InflatedBytes::InflatedBytes() {
    counted = &count_;
}

InflatedBytes::~InflatedBytes() {
    counted = nullptr;
}

} // namespace corvena

// The stand-in: it hands the call on to zlib's own and counts what came out.
extern "C" int inflate(z_streamp stream, int flush) {
    static const auto real = reinterpret_cast<int (*)(z_streamp, int)>(dlsym(RTLD_NEXT, "inflate"));
    const uInt room = stream->avail_out;
    const int result = real(stream, flush);
    if (corvena::counted)
        *corvena::counted += room - stream->avail_out;
    return result;
}
