/*
 * Packs a body into a complete gzip stream in memory with zlib.
 */
#include "publisher/gzip.h"

#include <zlib.h>

namespace corvena::publisher {

QByteArray gzipped(const QByteArray& body) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer.
    constexpr int gzipWindow = MAX_WBITS + 16;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets a single Z_FINISH call do it all.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, body.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

} // namespace corvena::publisher
