#include "platform/pictures/jpeg_scale.h"
#include "platform/pictures/picture_decoder.h"
#include "platform/pictures/picture_shrinker.h"

#include <QRgb>

#include <csetjmp>
#include <cstdio> // The decoder's header needs it first.

#include <jpeglib.h>

namespace corvena {
namespace {

/// What the decoder's errors and callbacks reach: where to jump, and whether to stop.
struct Watch {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    const StopFlag* stop = nullptr;
};

Watch& watchOf(j_common_ptr info) {
    return *reinterpret_cast<Watch*>(info->err); // `errors` comes first.
}

[[noreturn]] void fail(j_common_ptr info) {
    std::longjmp(watchOf(info).jump, 1);
}

/// A warning means corrupt data, such as a file that ends before its last row; such a picture is none.
void failOnWarning(j_common_ptr info, int level) {
    if (level < 0)
        fail(info);
}

/// Called for each row of blocks that is read or made, it stops a decode that is no longer wanted, and any
/// that reads more scans than a picture has.
void watchProgress(j_common_ptr info) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    const Watch& watch = watchOf(info);
    if ((watch.stop && watch.stop->load(std::memory_order_relaxed)) || decoder->input_scan_number > scanLimit)
        fail(info);
}

/// Print colours as the files that carry them store them, inverted, to the colours of a screen.
void toScreenColours(quint32* row, int count) {
    const auto* inks = reinterpret_cast<const quint8*>(row);
    for (int each = 0; each < count; ++each) {
        const quint8* ink = inks + qsizetype(4) * each;
        const int black = ink[3];
        row[each] = qRgb(ink[0] * black / 255, ink[1] * black / 255, ink[2] * black / 255);
    }
}

/// libjpeg-turbo's fast colour conversion writes a row that starts on a 16-byte boundary past the cache, to
/// memory; the shrinker reads each row at once, so it is given one that starts off the boundary, and stays
/// in the cache.
constexpr int rowSlack = 4;

quint32* offTheBoundary(quint32* row) {
    while (reinterpret_cast<quintptr>(row) % 16 != 4)
        ++row;
    return row;
}

struct Rows {
    PictureShrinker* shrinker;
    quint32* row;
    QSize size;
    int scale;
    qint64 memory;
};

/// Reads the picture row by row into the shrinker; false when the decoder fails or is stopped. It holds the
/// jump that the decoder's errors take, so it owns nothing that would need to be destroyed.
bool readRows(jpeg_decompress_struct& decoder, QByteArrayView file, const Rows& rows) {
    if (setjmp(watchOf(reinterpret_cast<j_common_ptr>(&decoder)).jump))
        return false;
    jpeg_create_decompress(&decoder);
    // The library's own guard: past it, it fails the decode rather than hold more.
    decoder.mem->max_memory_to_use = rows.memory;
    decoder.progress = &watchOf(reinterpret_cast<j_common_ptr>(&decoder)).progress;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK ||
        QSize(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height)) != rows.size)
        return false;
    decoder.out_color_space = decoder.num_components == 4 ? JCS_CMYK : JCS_EXT_BGRX;
    decoder.scale_num = static_cast<unsigned>(rows.scale);
    decoder.scale_denom = jpegEighths;
    jpeg_start_decompress(&decoder);
    if (decoder.output_components != 4 ||
        QSize(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height)) !=
            jpegScaledSize(rows.size, rows.scale))
        return false;
    auto* line = reinterpret_cast<JSAMPROW>(rows.row);
    while (decoder.output_scanline < decoder.output_height) {
        const auto y = static_cast<int>(decoder.output_scanline);
        if (jpeg_read_scanlines(&decoder, &line, 1) != 1)
            return false;
        if (decoder.out_color_space == JCS_CMYK)
            toScreenColours(rows.row, static_cast<int>(decoder.output_width));
        rows.shrinker->add(y, rows.row, static_cast<int>(decoder.output_width));
    }
    // What follows the last row is never read: the check of the file found its end after its scans.
    return true;
}

/// The decoder's own rows, a few of each component before and after they are made full size, and its tables.
qint64 decoderBuffers(const PictureShape& shape, int scale) {
    return (32 << 10) + qint64(jpegScaledSize(shape.size, scale).width() + 32) * shape.components * 8 *
                            std::max(shape.tallestSampling, 2);
}

} // namespace

qint64 jpegClaim(const PictureShape& shape, QSize to) {
    const int scale = jpegEighthsFor(shape.size, to);
    return shape.frameCoefficientBytes + decoderBuffers(shape, scale) +
           PictureShrinker::cost(jpegScaledSize(shape.size, scale), to, false) +
           qint64(jpegScaledSize(shape.size, scale).width() + rowSlack) * 4;
}

QImage decodeJpeg(QByteArrayView file, const PictureShape& shape, QSize to, const StopFlag* stop) {
    const int scale = jpegEighthsFor(shape.size, to);
    const QSize decoded = jpegScaledSize(shape.size, scale);
    PictureShrinker shrinker(decoded, to, false, false);
    std::vector<quint32> row(static_cast<size_t>(decoded.width() + rowSlack));
    Watch watch;
    watch.stop = stop;
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&watch.errors);
    watch.errors.error_exit = fail;
    watch.errors.emit_message = failOnWarning;
    watch.progress.progress_monitor = watchProgress;
    const bool isRead = readRows(decoder, file,
                                 {&shrinker, offTheBoundary(row.data()), shape.size, scale,
                                  shape.frameCoefficientBytes + decoderBuffers(shape, scale)});
    jpeg_destroy_decompress(&decoder);
    return isRead ? shrinker.take() : QImage();
}

} // namespace corvena
