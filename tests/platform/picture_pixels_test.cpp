#include "platform/pictures/jpeg_scale.h"
#include "platform/pictures/picture_decoder.h"
#include "support/box_shrink.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio> // The decoder's header needs it first.

#include <jpeglib.h>

namespace corvena {
namespace {

/// Detail in every channel, each its own, so that a transform of a part of a block or a wrong box shows.
QRgb detailAt(int x, int y) {
    return qRgb((x * 47 + y * 13) % 256, 255 - (x * 11 + y * 29) % 200, (x * y * 5 + 60) % 256);
}

/// Light and colour that change as in a photo, over a few pixels rather than at each.
QRgb photoAt(int x, int y) {
    return qRgb(static_cast<int>(128 + 90 * std::sin(x * 0.21 + y * 0.05)),
                static_cast<int>(128 + 90 * std::cos(y * 0.17 - x * 0.03)),
                static_cast<int>(128 + 60 * std::sin(x * 0.07 + y * 0.11)));
}

/// The JPEG as libjpeg decodes it at `eighths` of its size, print colours made screen colours from their
/// stored inverted inks.
QImage libjpegPicture(const QByteArray& file, int eighths = jpegEighths) {
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&decoder, TRUE);
    const bool isPrint = decoder.num_components == 4;
    decoder.out_color_space = isPrint ? JCS_CMYK : JCS_EXT_BGRX;
    decoder.scale_num = static_cast<unsigned>(eighths);
    decoder.scale_denom = jpegEighths;
    jpeg_start_decompress(&decoder);
    QImage picture(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                   QImage::Format_RGB32);
    while (decoder.output_scanline < decoder.output_height) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(decoder.output_scanline)));
        JSAMPROW line = reinterpret_cast<JSAMPROW>(row);
        jpeg_read_scanlines(&decoder, &line, 1);
        for (int x = 0; isPrint && x < picture.width(); ++x) {
            const auto* ink = reinterpret_cast<const quint8*>(row + x);
            row[x] = qRgb(ink[0] * ink[3] / 255, ink[1] * ink[3] / 255, ink[2] * ink[3] / 255);
        }
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return picture;
}

/// How far a picture shrunk from the decoder's smaller scales may be from its full-size pixels shrunk.
constexpr double scaledPsnrBound = 18;

TEST(PicturePixels, AJpegIsTheLibrarysOwnDecodeAtFullSizeAndItsBoxesShrunk) {
    std::vector<QSize> sizes;
    for (int side = 1; side <= 9; ++side)
        sizes.emplace_back(side, side);
    for (const QSize odd : {QSize(1, 9), QSize(9, 1), QSize(2, 7), QSize(7, 5), QSize(13, 5), QSize(17, 9),
                            QSize(37, 23), QSize(203, 101)})
        sizes.push_back(odd);
    for (const int components : {1, 3, 4})
        for (const bool progressive : {false, true})
            for (const int sampling : components == 1 ? std::vector{1} : std::vector{1, 2})
                for (const QSize size : sizes) {
                    SCOPED_TRACE(testing::Message() << components << " components sampled " << sampling
                                                    << (progressive ? ", progressive, " : ", ")
                                                    << size.width() << "x" << size.height());
                    const JpegKind kind{components, progressive, sampling};
                    const QByteArray file = jpegFile(size, kind, detailAt);
                    const auto shape = judgePicture(file);
                    ASSERT_TRUE(shape);
                    const QImage full = libjpegPicture(file);
                    EXPECT_EQ(decodedImage(decodePicture(file, *shape, size)), full) << "At full size.";
                    const QByteArray photo = jpegFile(size, kind, photoAt);
                    for (const QSize to : {QSize(1, 1), (size + QSize(1, 1)) / 2, size - QSize(1, 0),
                                           size * 3 / 8, size / 5}) {
                        if (to.isEmpty() || to == size)
                            continue;
                        SCOPED_TRACE(testing::Message() << "at " << to.width() << "x" << to.height());
                        const int eighths = jpegEighthsFor(size, to);
                        if (size.width() < 8 || size.height() < 8) {
                            EXPECT_EQ(eighths, jpegEighths) << "Under a block, it is made of its pixels.";
                        }
                        const QImage made = decodedImage(decodePicture(file, *shape, to));
                        EXPECT_EQ(made, boxShrunk(libjpegPicture(file, eighths), to));
                        const double psnr =
                            psnrOf(decodedImage(decodePicture(photo, *judgePicture(photo), to)),
                                   boxShrunk(libjpegPicture(photo), to));
                        EXPECT_GE(psnr, scaledPsnrBound);
                    }
                }
}

} // namespace
} // namespace corvena
