#include "platform/pictures/picture_decoder.h"
#include "platform/pictures/picture_shrinker.h"
#include "platform/pictures/png_palette.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace corvena {
namespace {

constexpr int passes = 7;

/// Compressed data is read in pieces this large, so that what lies after the last row is never unpacked
/// by more than one of them.
constexpr size_t readPiece = 1024;

/// Where the rows of the picture go: each straight to the shrinker, or, for an interlaced picture that is
/// cheaper so, into a whole picture of its own size first; or nowhere, for a read that only checks the data.
struct Rows {
    QByteArrayView file;
    qsizetype at = 0;
    PictureShrinker* shrinker; ///< Null: each row is thrown away once made.
    quint32* whole;            ///< Null, or room for every pixel of the picture.
    PictureShape* shape; ///< What the file must hold; a read that checks it learns whether it has alpha.
    const StopFlag* stop;
    qint64 left = -1;                       ///< Rows still to come, of every pass, once they are counted.
    std::optional<PngPalette> palette = {}; ///< Of a palette picture, whose rows come as indices.
    quint32* expanded = nullptr;            ///< Room for a row of its colours.
    bool isOutOfMemory = false;
    bool isHeaderOnly = false; ///< Ends once the chunks before the image data are read.
};

Rows& rowsOf(png_structp png) {
    return *static_cast<Rows*>(png_get_io_ptr(png));
}

/// Once the last row has come, the decoder would go on unpacking the data to their end, however far
/// that is; it gets nothing more to read.
void readFrom(png_structp png, png_bytep data, size_t length) {
    Rows& rows = rowsOf(png);
    if (rows.left == 0 || std::cmp_less(rows.file.size() - rows.at, length))
        png_error(png, "No more is read.");
    std::memcpy(data, rows.file.data() + rows.at, length);
    rows.at += static_cast<qsizetype>(length);
}

[[noreturn]] void fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// Takes each row as it comes out of the decoder's transformations, of 32 bits a pixel as QImage holds
/// them; in an interlaced picture, a row of one pass.
void takeRow(png_structp png, png_row_infop row, png_bytep data) {
    Rows& rows = rowsOf(png);
    const int pass = png_get_current_pass_number(png);
    const auto line = static_cast<int>(png_get_current_row_number(png));
    const bool interlaced = rows.shape->interlaced;
    const int y = interlaced ? static_cast<int>(PNG_ROW_FROM_PASS_ROW(line, pass)) : line;
    const int first = interlaced ? static_cast<int>(PNG_PASS_START_COL(pass)) : 0;
    const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
    const auto columns = static_cast<int>(row->width);
    const QSize size = rows.shape->size;
    const bool isIndices = rows.palette && row->pixel_depth == 8;
    if ((row->pixel_depth != 32 && !isIndices) || y >= size.height() ||
        first + (columns - 1) * step >= size.width())
        png_error(png, "A row of another size.");
    --rows.left;
    if (!rows.shrinker)
        return;
    quint32* own = isIndices && step == 1 && !rows.whole ? rows.shrinker->ownRow(y) : nullptr;
    if (own) { // At its own size, a palette's colours go straight into the picture.
        rows.palette->expand(data, columns, own, true);
        return;
    }
    if (isIndices)
        rows.palette->expand(data, columns, rows.expanded, false);
    const auto* pixels = isIndices ? rows.expanded : reinterpret_cast<const quint32*>(data);
    if (rows.whole) {
        quint32* target = rows.whole + qint64(y) * size.width();
        for (int each = 0; each < columns; ++each)
            target[first + each * step] = pixels[each];
    } else {
        rows.shrinker->add(y, pixels, columns, first, step);
    }
}

/// Sets the decoder up to give rows of 32 bits a pixel as QImage holds them, from any colour type and depth;
/// a palette picture's come as indices of a byte each, which its palette makes colours.
void askForQImageRows(png_structp png, png_infop info, Rows& rows) {
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
        rows.palette.emplace(png, info);
        png_set_packing(png);
        png_set_read_user_transform_fn(png, takeRow);
        png_read_update_info(png, info);
        return;
    }
    png_set_expand(png); // Grey of fewer than 8 bits, and a transparent colour as alpha.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if ((png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 &&
        !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_read_user_transform_fn(png, takeRow);
    png_read_update_info(png, info);
}

/// Allocations fail in the library as a corrupt file would: it is told apart by the flag this sets.
png_voidp allocate(png_structp png, png_alloc_size_t bytes) {
    void* memory = std::malloc(bytes);
    if (!memory)
        *static_cast<bool*>(png_get_mem_ptr(png)) = true;
    return memory;
}

void release(png_structp /*png*/, png_voidp memory) {
    std::free(memory);
}

/// Whatever the picture's type, a transparent colour or palette entry that the decoder took gives alpha.
bool hasAlpha(png_structp png, png_infop info) {
    return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
           png_get_valid(png, info, PNG_INFO_tRNS) != 0;
}

/// Reads every row, pass by pass; the failure when the decoder fails, or is stopped, before the last. It
/// holds the jump that the decoder's errors take, so it owns nothing that would need to be destroyed.
std::optional<PictureFailure> readRows(png_structp png, png_infop info, Rows& rows) {
    if (setjmp(png_jmpbuf(png))) {
        if (rows.left == 0)
            return std::nullopt;
        return rows.isOutOfMemory || (rows.stop && rows.stop->load()) ? PictureFailure::Unavailable
                                                                      : PictureFailure::Corrupt;
    }
    png_read_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    PictureShape& shape = *rows.shape;
    if (QSize(width, height) != shape.size || interlaced != shape.interlaced ||
        (png_get_bit_depth(png, info) == 16) != shape.isDeep ||
        (rows.shrinker && hasAlpha(png, info) != shape.hasAlpha))
        return PictureFailure::Corrupt;
    shape.hasAlpha = hasAlpha(png, info);
    if (rows.isHeaderOnly)
        return std::nullopt;
    askForQImageRows(png, info, rows);
    rows.left = 0;
    for (int pass = 0; pass < (interlaced ? passes : 1); ++pass)
        if (!interlaced || PNG_PASS_COLS(width, pass) > 0)
            rows.left += interlaced ? static_cast<qint64>(PNG_PASS_ROWS(height, pass)) : height;
    while (rows.left > 0) {
        if (rows.stop && rows.stop->load(std::memory_order_relaxed))
            return PictureFailure::Unavailable;
        png_read_row(png, nullptr, nullptr);
    }
    return std::nullopt;
}

/// Sets the decoder up and reads every row of the picture into `rows`.
std::optional<PictureFailure> read(Rows& rows) {
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore,
                                               &rows.isOutOfMemory, allocate, release);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return PictureFailure::Unavailable;
    }
    png_set_read_fn(png, &rows, readFrom);
    png_set_compression_buffer_size(png, readPiece);
    png_set_user_limits(png, static_cast<png_uint_32>(pictureBudget.width()),
                        static_cast<png_uint_32>(pictureBudget.height()));
    // No chunk can be larger than the file; those that are kept are small, and the rest are passed over.
    png_set_chunk_malloc_max(png, largestPictureFile);
    // Only the chunks that pixels need are read; text, profiles and the rest are passed over unread.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // What the library only warns of leaves every row to the file's own data: a duplicated, misplaced or
    // empty ancillary chunk is passed over. What it finds wrong with the data themselves stays an error.
    png_set_benign_errors(png, 1);
    const auto failure = readRows(png, info, rows);
    // The end of the picture is never read: whatever the data hold beyond its rows stays packed.
    png_destroy_read_struct(&png, &info, nullptr);
    return failure;
}

qint64 decoderBuffers(const PictureShape& shape) {
    // Two rows at the widest that the transformations reach; unpacking takes its window and a piece.
    const qint64 rowBytes = qint64(shape.size.width()) * (shape.isDeep ? 8 : 4) + 64;
    return 2 * rowBytes + (96 << 10);
}

/// An interlaced picture that is shrunk needs sums for every pixel made, or the whole picture first.
bool goesThroughAWholePicture(const PictureShape& shape, QSize to) {
    return shape.interlaced && to != shape.size &&
           PictureShrinker::cost(shape.size, to, true) >
               qint64(shape.size.width()) * shape.size.height() * 4 +
                   PictureShrinker::cost(shape.size, to, false);
}

} // namespace

qint64 pngClaim(const PictureShape& shape, QSize to) {
    const bool whole = goesThroughAWholePicture(shape, to);
    return decoderBuffers(shape) + PictureShrinker::cost(shape.size, to, shape.interlaced && !whole) +
           (whole ? qint64(shape.size.width()) * shape.size.height() * 4 : 0);
}

std::optional<PictureFailure> readPngThrough(QByteArrayView file, PictureShape& shape, bool isHeaderOnly,
                                             const StopFlag* stop) {
    Rows rows{.file = file,
              .shrinker = nullptr,
              .whole = nullptr,
              .shape = &shape,
              .stop = stop,
              .isHeaderOnly = isHeaderOnly};
    return read(rows);
}

DecodeOutcome decodePng(QByteArrayView file, const PictureShape& shape, QSize to, const StopFlag* stop) {
    const bool whole = goesThroughAWholePicture(shape, to);
    PictureShrinker shrinker(shape.size, to, shape.hasAlpha, shape.interlaced && !whole);
    std::vector<quint32> wholePicture(whole ? size_t(shape.size.width()) * size_t(shape.size.height()) : 0);
    std::vector<quint32> expanded(static_cast<size_t>(shape.size.width()));
    PictureShape expected = shape;
    Rows rows{.file = file,
              .shrinker = &shrinker,
              .whole = whole ? wholePicture.data() : nullptr,
              .shape = &expected,
              .stop = stop,
              .expanded = expanded.data()};
    if (const auto failure = read(rows))
        return *failure;
    for (int y = 0; whole && y < shape.size.height(); ++y)
        shrinker.add(y, wholePicture.data() + qint64(y) * shape.size.width(), shape.size.width());
    return shrinker.take();
}

} // namespace corvena
