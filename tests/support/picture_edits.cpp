#include "support/picture_edits.h"

#include <QtEndian>

#include <png.h>

#include <random>
#include <vector>

namespace corvena {
namespace {

void appendTo(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

/// Samples of eight bits scaled to the depth given.
int atDepth(int value, int depth) {
    return depth == 16 ? value * 257 : value >> (8 - depth);
}

QByteArray taken(unsigned char* bytes, unsigned long length) {
    QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    std::free(bytes);
    return file;
}

} // namespace

QImage photoLike(QSize size, unsigned seed) {
    QImage picture(size, QImage::Format_ARGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> grain(-24, 24);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Edges and texture as a scene has them, and noise over all of it.
            const int stripe = ((x / 5 + y / 3) % 4) * 40;
            const int red = std::clamp(60 + x * 3 + stripe + grain(random), 0, 255);
            const int green = std::clamp(200 - y * 2 + (x * y) % 37 + grain(random), 0, 255);
            const int blue = std::clamp(((x ^ y) & 15) * 12 + grain(random), 0, 255);
            const int alpha = std::clamp(255 - ((x + y) % 9) * 28, 0, 255);
            picture.setPixel(x, y, qRgba(red, green, blue, alpha));
        }
    return picture;
}

QByteArray photoJpeg(const QImage& picture, JpegKind kind) {
    return jpegFile(picture.size(), kind, [&picture](int x, int y) { return picture.pixel(x, y); });
}

QByteArray recodedJpeg(const QByteArray& jpeg, const std::function<void(jpeg_compress_struct&)>& adjust) {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(jpeg.data()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&decoder, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&decoder);
    jpeg_compress_struct encoder{};
    jpeg_error_mgr encoderErrors{};
    encoder.err = jpeg_std_error(&encoderErrors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &bytes, &length);
    jpeg_copy_critical_parameters(&decoder, &encoder);
    adjust(encoder);
    jpeg_write_coefficients(&encoder, coefficients);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return taken(bytes, length);
}

QByteArray jpegOfScans(int scans) {
    // The DC of every component in one scan; one of the colour components' AC in one each; the first
    // component's AC in bands one coefficient wide, the last band to the end.
    const int bands = scans - 3;
    std::vector<jpeg_scan_info> script;
    script.assign(static_cast<size_t>(scans), {});
    script[0] = {3, {0, 1, 2, 0}, 0, 0, 0, 0};
    for (int each = 0; each < bands; ++each)
        script[static_cast<size_t>(each) + 1] = {1, {0}, 1 + each, each + 1 == bands ? 63 : 1 + each, 0, 0};
    script[static_cast<size_t>(scans - 2)] = {1, {1}, 1, 63, 0, 0};
    script[static_cast<size_t>(scans - 1)] = {1, {2}, 1, 63, 0, 0};
    return recodedJpeg(photoJpeg(photoLike({64, 48})), [&](jpeg_compress_struct& encoder) {
        encoder.scan_info = script.data();
        encoder.num_scans = scans;
    });
}

QByteArray photoPng(const QImage& picture, PhotoPng kind) {
    QByteArray file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, appendTo, nullptr);
    png_set_compression_level(png, kind.compression);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
                 static_cast<png_uint_32>(picture.height()), kind.depth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A palette of evenly spread colours, the picture's nearest red deciding.
    std::vector<png_color> palette(size_t(1) << std::min(kind.depth, 8));
    for (size_t each = 0; each < palette.size(); ++each) {
        const auto level = static_cast<png_byte>(each * 255 / std::max<size_t>(palette.size() - 1, 1));
        palette[each] = {level, static_cast<png_byte>(255 - level), static_cast<png_byte>(level / 2)};
    }
    if (kind.colourType == 3)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    const int passes = kind.interlaced ? png_set_interlace_handling(png) : 1;
    const int channels = kind.colourType == 0 || kind.colourType == 3 ? 1
                         : kind.colourType == 4                       ? 2
                         : kind.colourType == 2                       ? 3
                                                                      : 4;
    std::vector<png_byte> row(static_cast<size_t>((picture.width() * channels * kind.depth + 7) / 8));
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < picture.height(); ++y) {
            std::fill(row.begin(), row.end(), 0);
            int bit = 0;
            const auto put = [&](int sample) {
                const auto at = static_cast<size_t>(bit / 8);
                if (kind.depth == 16) {
                    row[at] = static_cast<png_byte>(sample >> 8);
                    row[at + 1] = static_cast<png_byte>(sample);
                } else {
                    row[at] |= static_cast<png_byte>(sample << (8 - kind.depth - bit % 8));
                }
                bit += kind.depth;
            };
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb colour = picture.pixel(x, y);
                if (kind.colourType == 3) {
                    put(qRed(colour) * static_cast<int>(palette.size()) / 256);
                    continue;
                }
                if (kind.colourType == 0 || kind.colourType == 4) {
                    put(atDepth(qGray(colour), kind.depth));
                } else {
                    put(atDepth(qRed(colour), kind.depth));
                    put(atDepth(qGreen(colour), kind.depth));
                    put(atDepth(qBlue(colour), kind.depth));
                }
                if (kind.colourType >= 4)
                    put(atDepth(qAlpha(colour), kind.depth));
            }
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace corvena
