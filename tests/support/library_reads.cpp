/*
 * Decodes JPEG and PNG files straight through libjpeg and libpng into 32-bit QImages, as a
 * yardstick for other decoders. The JPEG path sets up, reads and frees its decoder in one
 * function. Both PNG paths share PngRead, which reads the header when made and frees libpng's
 * structures when it goes; they differ in whether libpng or a table here turns indices into
 * colours.
 */
#include "support/library_reads.h"

#include <QRgb>

#include <array>
#include <cstdio> // The decoder's header needs it first.
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace corvena {
namespace {

/// A read of a PNG held in memory, its structures made and destroyed with it.
class PngRead {
public:
    explicit PngRead(const QByteArray& file) : file_(file) {
        // Hands libpng `this` as its source, and the callback moves `at_` on through the bytes.
        // The object must therefore stay where it is.
        png_set_read_fn(png_, this, [](png_structp reader, png_bytep data, size_t length) {
            auto& read = *static_cast<PngRead*>(png_get_io_ptr(reader));
            std::memcpy(data, read.file_.data() + read.at_, length);
            read.at_ += static_cast<qsizetype>(length);
        });
        png_read_info(png_, info_);
    }
    ~PngRead() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;

    [[nodiscard]] png_structp png() const { return png_; }
    [[nodiscard]] png_infop info() const { return info_; }
    [[nodiscard]] QSize size() const {
        return {static_cast<int>(png_get_image_width(png_, info_)),
                static_cast<int>(png_get_image_height(png_, info_))};
    }

private:
    // Just a reference: the bytes must outlive the read.
    const QByteArray& file_;
    qsizetype at_ = 0;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Declared after `png_`, which it is made from, since members are initialised in the order of
    // declaration.
    png_infop info_ = png_create_info_struct(png_);
};

} // namespace

QImage libjpegPicture(const QByteArray& file, int eighths) {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    // The library's default handler ends the process on a fatal error, so a file that can't be
    // decoded doesn't come back as an empty picture.
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&decoder, TRUE);
    // libjpeg doesn't turn CMYK into RGB, so a file of four components is read as inks and
    // converted below.
    const bool isPrint = decoder.num_components == 4;
    decoder.out_color_space = isPrint ? JCS_CMYK : JCS_EXT_BGRX;
    decoder.scale_num = static_cast<unsigned>(eighths);
    decoder.scale_denom = jpegEighths;
    jpeg_start_decompress(&decoder);
    // The output size is known once decompression has started. libjpeg rounds it up: 801 pixels at
    // 4 eighths make 401.
    QImage picture(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                   QImage::Format_RGB32);
    while (decoder.output_scanline < decoder.output_height) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(decoder.output_scanline)));
        // Decodes right into the picture's row, as inks and screen colours both take four bytes a
        // pixel.
        auto line = reinterpret_cast<JSAMPROW>(row);
        jpeg_read_scanlines(&decoder, &line, 1);
        for (int x = 0; isPrint && x < picture.width(); ++x) {
            const auto* ink = reinterpret_cast<const quint8*>(row + x);
            // The inks are stored inverted, 255 meaning none, so each is scaled by the black: 200
            // with a black of 128 gives 200 * 128 / 255 = 100. The four bytes are read before the
            // pixel overwrites them.
            row[x] = qRgb(ink[0] * ink[3] / 255, ink[1] * ink[3] / 255, ink[2] * ink[3] / 255);
        }
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return picture;
}

QImage libpngPicture(const QByteArray& file) {
    const PngRead read(file);
    png_structp png = read.png();
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Adds an opaque alpha just where the file has none; png_set_expand has already asked for
    // transparency to become alpha.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    // Must follow the requests above, so that the row layout takes them in before the first row is
    // read.
    png_read_update_info(png, read.info());
    QImage picture(read.size(), QImage::Format_ARGB32);
    // An interlaced file comes in seven passes over the same rows, each adding pixels to what the
    // earlier ones left there.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < picture.height(); ++y)
            png_read_row(png, picture.scanLine(y), nullptr);
    return picture;
}

QImage libpngPaletteThroughTable(const QByteArray& file) {
    const PngRead read(file);
    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(read.png(), read.info(), &palette, &colours);
    std::array<QRgb, 256> table{};
    // An index beyond the file's palette comes out as opaque black.
    table.fill(qRgb(0, 0, 0));
    for (int each = 0; each < colours; ++each)
        table[static_cast<size_t>(each)] = qRgb(palette[each].red, palette[each].green, palette[each].blue);
    const QSize size = read.size();
    QImage picture(size, QImage::Format_RGB32);
    // One byte for each pixel: no unpacking is asked for, so this fits palettes with 8-bit
    // indices.
    std::vector<png_byte> indices(static_cast<size_t>(size.width()));
    for (int y = 0; y < size.height(); ++y) {
        png_read_row(read.png(), indices.data(), nullptr);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = table[indices[static_cast<size_t>(x)]];
    }
    return picture;
}

} // namespace corvena
