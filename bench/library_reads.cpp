/*
 * Makes photo-like test pictures and decodes files by calling libjpeg and libpng directly, as a
 * yardstick for other decoders. The pictures come from layers of hashed noise, so they are the
 * same in every run. Both readers end in a 32-bit image, which lets their times stand beside those
 * of a decoder with the same output.
 */
#include "library_reads.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <cstdio> // The decoder's header needs it first.
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace corvena::bench {
namespace {

// Unsigned arithmetic wraps around, so large products are well defined. The shifts carry high bits
// down into the low ones, which are the ones the callers use.
quint32 hashOf(quint32 x, quint32 y) {
    quint32 h = x * 0x9e3779b1U ^ y * 0x85ebca77U;
    h ^= h >> 15;
    h *= 0x2c1b3c6dU;
    h ^= h >> 12;
    return h;
}

/// Noise that changes smoothly over `cell` pixels, from 0 to 255.
int valueNoise(int x, int y, int cell, quint32 seed) {
    // The cell's number and the place within it: with cells of 48, x = 100 lies 4 pixels into cell
    // 2, and the left corner weighs 44 against 4 for the right. Coordinates must not be negative,
    // as division would round them towards zero.
    const int cx = x / cell;
    const int cy = y / cell;
    const int fx = x % cell;
    const int fy = y % cell;
    const auto at = [&](int i, int j) {
        return static_cast<int>(hashOf(static_cast<quint32>(i) + seed, static_cast<quint32>(j)) & 255);
    };
    const int top = at(cx, cy) * (cell - fx) + at(cx + 1, cy) * fx;
    const int bottom = at(cx, cy + 1) * (cell - fx) + at(cx + 1, cy + 1) * fx;
    // The four weights add up to `cell * cell`, so this division brings the sum back to 0 to 255.
    // With the largest cell used, 256, the sum stays below 17 million and fits an int.
    return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

void ignoreJpegMessage(j_common_ptr /*info*/, int /*level*/) {}

} // namespace

QImage photoLike(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Light reaches at most 127 + 63 = 190, detail 42 + 24 = 66 and tint 63. Red can thus
            // run from -20 to 299, which is why each channel is clamped.
            const int light = valueNoise(x, y, 256, 1) / 2 + valueNoise(x, y, 48, 2) / 4;
            const int detail = valueNoise(x, y, 6, 3) / 6 + static_cast<int>(hashOf(x, y) % 25);
            const int tint = valueNoise(x, y, 96, 4) / 4;
            const auto channel = [](int value) { return std::clamp(value, 0, 255); };
            row[x] = qRgb(channel(light + detail + tint - 20), channel(light + detail - 10),
                          channel(light + detail + 48 - tint));
        }
    }
    return image;
}

int eighthsReaching(QSize size, QSize wanted) {
    // The sizes are rounded up, as libjpeg does. For 480 by 360 out of 2048 by 1536, one eighth
    // gives 256 by 192 and is too small, while two give 512 by 384 and are taken.
    for (int eighths = 1; eighths < 8; ++eighths)
        if ((size.width() * eighths + 7) / 8 >= wanted.width() &&
            (size.height() * eighths + 7) / 8 >= wanted.height())
            return eighths;
    // Full size is also the answer when the wanted picture is larger than the source.
    return 8;
}

QImage libraryJpeg(const QByteArray& file, int eighths) {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    // Replaced after `jpeg_std_error`, which fills in all the handlers and would overwrite it.
    errors.emit_message = ignoreJpegMessage;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&decoder, TRUE);
    // This order of bytes is that of `QRgb` on a little-endian machine, so the rows can be decoded
    // straight into the image. It and the scale are set after the header is read, because reading
    // it sets the defaults, and before decompression starts, which fixes them.
    decoder.out_color_space = JCS_EXT_BGRX;
    decoder.scale_num = static_cast<unsigned>(eighths);
    decoder.scale_denom = 8;
    jpeg_start_decompress(&decoder);
    // The scaled size is known only once decompression has started.
    QImage image(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                 QImage::Format_RGB32);
    while (decoder.output_scanline < decoder.output_height) {
        // `jpeg_read_scanlines` moves `output_scanline` on, which both picks the next row and ends
        // the loop.
        JSAMPROW line = image.scanLine(static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &line, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return image;
}

QImage libraryPalettePng(const QByteArray& file) {
    // The read position lives here because the callback below captures nothing, as libpng takes a
    // plain function pointer; it gets this object back through `png_get_io_ptr`.
    struct Source {
        const QByteArray& file;
        qsizetype at = 0;
    } source{file};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &source, [](png_structp reader, png_bytep data, size_t length) {
        auto& from = *static_cast<Source*>(png_get_io_ptr(reader));
        std::memcpy(data, from.file.data() + from.at, length);
        from.at += static_cast<qsizetype>(length);
    });
    png_read_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(png, info, &palette, &colours);
    std::array<QRgb, 256> table{};
    // All 256 entries are filled, so any index byte finds a colour without a check; those past the
    // palette's end come out black.
    table.fill(qRgb(0, 0, 0));
    for (int each = 0; each < colours; ++each)
        table[static_cast<size_t>(each)] = qRgb(palette[each].red, palette[each].green, palette[each].blue);
    QImage image(width, height, QImage::Format_RGB32);
    // One byte for each pixel fits a palette of 8-bit indices, as no unpacking of smaller ones is
    // asked for. Rows are read once from top to bottom, so the file must not be interlaced.
    std::vector<png_byte> indices(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        png_read_row(png, indices.data(), nullptr);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = table[indices[static_cast<size_t>(x)]];
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace corvena::bench
