#include "platform/pictures/jpeg_scale.h"
#include "platform/pictures/picture_decoder.h"
#include "platform/pictures/picture_shrinker.h"

#include <QRgb>

#include <csetjmp>
#include <cstdio> // The decoder's header needs it first.
#include <span>

#include <jerror.h>
#include <jpeglib.h>

namespace corvena {
namespace {

/// What the decoder's errors and callbacks reach: where to jump, whether to stop, and why it stopped.
struct Watch {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    const StopFlag* stop = nullptr;
    PictureFailure failure = PictureFailure::Corrupt;
    unsigned scanned = 0; ///< A bit for each component that a scan has coded so far.
};

Watch& watchOf(j_common_ptr info) {
    return *reinterpret_cast<Watch*>(info->err); // `errors` comes first.
}

[[noreturn]] void failFor(j_common_ptr info, PictureFailure failure) {
    watchOf(info).failure = failure;
    std::longjmp(watchOf(info).jump, 1);
}

/// The library's memory running out says nothing of the file: its claim was known before it began.
[[noreturn]] void fail(j_common_ptr info) {
    const int code = info->err->msg_code;
    failFor(info, code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE ? PictureFailure::Unavailable
                                                                              : PictureFailure::Corrupt);
}

/// Warnings that say only that the file is odd: every row still comes whole from its own data.
bool isOddity(int code) {
    return code == JWRN_JFIF_MAJOR || code == JWRN_EXTRANEOUS_DATA || code == JWRN_ADOBE_XFORM ||
           code == JWRN_BOGUS_ICC;
}

/// Any other warning says that coded data are missing or corrupt, such as a file that ends before its last
/// row, a marker met inside coded data or a progression out of sequence: such a picture is none.
void failOnCorruption(j_common_ptr info, int level) {
    if (level < 0 && !isOddity(info->err->msg_code))
        failFor(info, PictureFailure::Corrupt);
}

/// Notes the components of the scan under way. A frame of several scans is read whole before its first row
/// is made, and the monitor is called throughout, so that every scan is seen.
void noteScan(const jpeg_decompress_struct& decoder, Watch& watch) {
    for (const jpeg_component_info* each :
         std::span(decoder.cur_comp_info, static_cast<size_t>(decoder.comps_in_scan)))
        if (each)
            watch.scanned |= 1U << each->component_index;
}

/// Called for each row of blocks that is read or made, it stops a decode that is no longer wanted, and any
/// that reads more scans than a picture has.
void watchProgress(j_common_ptr info) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    Watch& watch = watchOf(info);
    noteScan(*decoder, watch);
    if (watch.stop && watch.stop->load(std::memory_order_relaxed))
        failFor(info, PictureFailure::Unavailable);
    if (decoder->input_scan_number > scanLimit)
        failFor(info, PictureFailure::Corrupt);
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

qint64 blocksRoundedUp(qint64 blocks, int factor) {
    return (blocks + factor - 1) / factor * factor;
}

/// The shape that the frame's header and its first scan's tell. A frame that is progressive, or whose first
/// scan lacks some components, is gathered whole before any row is made: its coefficients for every block,
/// rounded up to whole units of each component's sampling, two bytes each.
PictureShape shapeOf(const jpeg_decompress_struct& decoder) {
    const std::span components(decoder.comp_info, static_cast<size_t>(decoder.num_components));
    const bool isGatheredWhole = decoder.progressive_mode || decoder.comps_in_scan < decoder.num_components;
    qint64 coefficientBytes = 0;
    for (const jpeg_component_info& each : components)
        coefficientBytes += isGatheredWhole ? blocksRoundedUp(each.width_in_blocks, each.h_samp_factor) *
                                                  blocksRoundedUp(each.height_in_blocks, each.v_samp_factor) *
                                                  qint64{sizeof(JBLOCK)}
                                            : 0;
    return {.format = PictureFormat::Jpeg,
            .size = QSize(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height)),
            .components = decoder.num_components,
            .tallestSampling = decoder.max_v_samp_factor,
            .frameCoefficientBytes = coefficientBytes};
}

/// Whether the decoder draws pictures of that shape: eight-bit grey, colour or print colours within the
/// budget; the library refuses the rest of what it can't draw itself.
bool isDrawn(const PictureShape& shape) {
    return !shape.size.isEmpty() && shape.size.width() <= pictureBudget.width() &&
           shape.size.height() <= pictureBudget.height() &&
           (shape.components == 1 || shape.components == 3 || shape.components == 4);
}

/// The decoder's own rows, a few of each component before and after they are made full size, its tables,
/// and the row that it gives.
qint64 decoderBuffers(const PictureShape& shape, int scale) {
    const qint64 width = jpegScaledSize(shape.size, scale).width();
    return (32 << 10) + (width + 32) * shape.components * 8 * std::max(shape.tallestSampling, 2) +
           (width + rowSlack) * 4;
}

qint64 libraryClaim(const PictureShape& shape, int scale) {
    return shape.frameCoefficientBytes + decoderBuffers(shape, scale);
}

/// What a read is given and where its rows go.
struct Reading {
    PictureShape* shape;       ///< What the file must hold; when empty, what it was found to hold.
    int scale;                 ///< Eighths of its size; the least, for a read that only checks the data.
    PictureShrinker* shrinker; ///< Null: each row is thrown away once made, and the data read to their end.
    bool isHeaderOnly = false; ///< Ends once the shape is known, before any coded data.
};

/// Reads every row of the picture, and into the shrinker when there is one; the failure when the decoder
/// fails or is stopped. It holds the jump that the decoder's errors take, so it owns nothing that would need
/// to be destroyed.
std::optional<PictureFailure> readRows(jpeg_decompress_struct& decoder, QByteArrayView file,
                                       const Reading& reading) {
    Watch& watch = watchOf(reinterpret_cast<j_common_ptr>(&decoder));
    if (setjmp(watch.jump))
        return watch.failure;
    jpeg_create_decompress(&decoder);
    decoder.progress = &watch.progress;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK)
        return PictureFailure::Corrupt;
    noteScan(decoder, watch);
    const PictureShape found = shapeOf(decoder);
    if (reading.shape->size.isEmpty() ? !isDrawn(found) : found != *reading.shape)
        return PictureFailure::Corrupt;
    *reading.shape = found;
    if (reading.isHeaderOnly)
        return std::nullopt;
    // The library's own guard: past it, it fails the decode rather than hold more.
    decoder.mem->max_memory_to_use = libraryClaim(found, reading.scale);
    decoder.out_color_space = decoder.num_components == 4 ? JCS_CMYK : JCS_EXT_BGRX;
    decoder.scale_num = static_cast<unsigned>(reading.scale);
    decoder.scale_denom = jpegEighths;
    jpeg_start_decompress(&decoder);
    const auto width = static_cast<int>(decoder.output_width);
    // A component that no scan codes has no data of its own: the library would draw it flat, as if lost.
    if (watch.scanned != (1U << decoder.num_components) - 1 || decoder.output_components != 4 ||
        QSize(width, static_cast<int>(decoder.output_height)) != jpegScaledSize(found.size, reading.scale))
        return PictureFailure::Corrupt;
    JSAMPARRAY room = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                   static_cast<JDIMENSION>(width + rowSlack) * 4, 1);
    quint32* row = offTheBoundary(reinterpret_cast<quint32*>(room[0]));
    auto* line = reinterpret_cast<JSAMPROW>(row);
    while (decoder.output_scanline < decoder.output_height) {
        const auto y = static_cast<int>(decoder.output_scanline);
        if (jpeg_read_scanlines(&decoder, &line, 1) != 1)
            return PictureFailure::Corrupt;
        if (!reading.shrinker)
            continue;
        if (decoder.out_color_space == JCS_CMYK)
            toScreenColours(row, width);
        reading.shrinker->add(y, row, width);
    }
    // A check of the file goes on to its end; a decode of a file so checked has no need to.
    if (!reading.shrinker)
        jpeg_finish_decompress(&decoder);
    return std::nullopt;
}

std::optional<PictureFailure> read(QByteArrayView file, const Reading& reading, const StopFlag* stop) {
    Watch watch;
    watch.stop = stop;
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&watch.errors);
    watch.errors.error_exit = fail;
    watch.errors.emit_message = failOnCorruption;
    watch.progress.progress_monitor = watchProgress;
    const auto failure = readRows(decoder, file, reading);
    jpeg_destroy_decompress(&decoder);
    return failure;
}

/// The shape that the file is found to hold, read at the least scale to its end or, with `isHeaderOnly`,
/// no further than its headers.
Verdict shapeFound(QByteArrayView file, const StopFlag* stop, bool isHeaderOnly) {
    PictureShape shape;
    if (const auto failure = read(
            file, {.shape = &shape, .scale = 1, .shrinker = nullptr, .isHeaderOnly = isHeaderOnly}, stop))
        return *failure;
    return shape;
}

} // namespace

qint64 jpegClaim(const PictureShape& shape, QSize to) {
    const int scale = jpegEighthsFor(shape.size, to);
    return libraryClaim(shape, scale) + PictureShrinker::cost(jpegScaledSize(shape.size, scale), to, false);
}

Verdict jpegVerdict(QByteArrayView file, const StopFlag* stop) {
    return shapeFound(file, stop, false);
}

Verdict jpegShape(QByteArrayView file, const StopFlag* stop) {
    return shapeFound(file, stop, true);
}

DecodeOutcome decodeJpeg(QByteArrayView file, const PictureShape& shape, QSize to, const StopFlag* stop) {
    const int scale = jpegEighthsFor(shape.size, to);
    PictureShrinker shrinker(jpegScaledSize(shape.size, scale), to, false, false);
    PictureShape expected = shape;
    if (const auto failure = read(file, {.shape = &expected, .scale = scale, .shrinker = &shrinker}, stop))
        return *failure;
    return shrinker.take();
}

} // namespace corvena
