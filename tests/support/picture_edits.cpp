#include "support/picture_edits.h"

#include <QtEndian>

#include <random>
#include <vector>

namespace corvena {
namespace {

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

QByteArray photoPng(const QImage& picture, PngKind kind) {
    return pngFile(picture.size(), kind, [&picture](int x, int y) { return picture.pixel(x, y); });
}

} // namespace corvena
