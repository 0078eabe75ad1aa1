/*
 * Decodes made JPEG and PNG files at many sizes and compares the pixels with those that libjpeg
 * and libpng give. A file goes through judgePicture for its shape and then decodePicture at the
 * size asked, while the expected picture is the library's own decode passed through boxShrunk.
 * JPEGs are held to an exact match at the reduced scale that jpegEighthsFor names, and separately
 * to a least likeness to the full-size picture shrunk. PNGs have no such scale and must match
 * exactly.
 */
#include "platform/pictures/jpeg_scale.h"
#include "platform/pictures/picture_decoder.h"
#include "support/library_reads.h"
#include "support/picture_checks.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cmath>

namespace corvena {
namespace {

/// Detail in every channel, each its own, so that a transform of a part of a block or a wrong box shows.
QRgb detailAt(int x, int y) {
    // Green stays within 56 to 255 and the others wrap at 256, so neighbours jump: pixel (1, 2) is
    // red 73, green 186 and blue 70.
    return qRgb((x * 47 + y * 13) % 256, 255 - (x * 11 + y * 29) % 200, (x * y * 5 + 60) % 256);
}

/// Light and colour that change as in a photo, over a few pixels rather than at each.
QRgb photoAt(int x, int y) {
    // The waves keep to 38 to 218 in red and green and 68 to 188 in blue, because qRgb would wrap
    // a value beyond 0 to 255 instead of clamping it.
    return qRgb(static_cast<int>(128 + 90 * std::sin(x * 0.21 + y * 0.05)),
                static_cast<int>(128 + 90 * std::cos(y * 0.17 - x * 0.03)),
                static_cast<int>(128 + 60 * std::sin(x * 0.07 + y * 0.11)));
}

TEST(PicturePixels, AJpegIsTheLibrarysOwnDecodeAtFullSizeAndItsBoxesShrunk) {
    std::vector<QSize> sizes;
    // Squares from one pixel to one past an 8 x 8 block give blocks that are partial, exact and
    // just overrun.
    for (int side = 1; side <= 9; ++side)
        sizes.emplace_back(side, side);
    for (const QSize odd : {QSize(1, 9), QSize(9, 1), QSize(2, 7), QSize(7, 5), QSize(13, 5), QSize(17, 9),
                            QSize(37, 23), QSize(203, 101)})
        sizes.push_back(odd);
    // A single component has no other to be sampled against, so grey takes one sampling. That
    // leaves ten kinds of file, each made in 17 sizes.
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
                    EXPECT_EQ(differenceOf(decodedImage(decodePicture(file, *shape, size)), full), "")
                        << "At full size.";
                    for (const QSize to : {QSize(1, 1), (size + QSize(1, 1)) / 2, size - QSize(1, 0),
                                           size * 3 / 8, size / 5}) {
                        // QSize rounds when it is scaled, so small pictures give sizes that are
                        // empty or the full one again: 2 x 7 over 5 is 0 x 1, and 1 x 1 halved
                        // after adding one is still 1 x 1.
                        if (to.isEmpty() || to == size)
                            continue;
                        SCOPED_TRACE(testing::Message() << "at " << to.width() << "x" << to.height());
                        const int eighths = jpegEighthsFor(size, to);
                        if (size.width() < 8 || size.height() < 8) {
                            EXPECT_EQ(eighths, jpegEighths) << "Under a block, it is made of its pixels.";
                        }
                        // The library decodes at the same eighths before the boxes are averaged,
                        // so the decoder matches when it took that scale and shrank the rest the
                        // same way. Shrinking a full-size decode instead may give other pixels.
                        EXPECT_EQ(differenceOf(decodedImage(decodePicture(file, *shape, to)),
                                               boxShrunk(libjpegPicture(file, eighths), to)),
                                  "");
                    }
                }
}

TEST(PicturePixels, AJpegDecodedAtASmallerScaleIsCloseToItsFullSizePixelsShrunk) {
    // The further the size made is from a scale's, the more the boxes of the second shrinking stray from
    // those of the full picture, by up to half a pixel made.
    struct Case {
        QSize from;
        QSize to;
        // The least peak signal-to-noise ratio accepted; a higher one is a closer match.
        double decibels;
    };
    // 150 x 100 is exactly four eighths of the picture, so its bar is the highest. 149 x 95 lies
    // just off that scale and already drops to 29.
    const Case cases[] = {{{300, 200}, {150, 100}, 44},
                          {{300, 200}, {149, 95}, 29},
                          {{300, 200}, {125, 85}, 30},
                          {{300, 200}, {60, 40}, 21},
                          {{300, 200}, {35, 20}, 14}};
    for (const JpegKind kind : {JpegKind{}, JpegKind{1, false, 1}, JpegKind{4, true, 1}})
        for (const auto& [from, to, decibels] : cases) {
            SCOPED_TRACE(testing::Message()
                         << kind.components << " components, " << from.width() << " to " << to.width());
            const QByteArray photo = jpegFile(from, kind, photoAt);
            // A reduced JPEG decode leaves out the high frequencies of a block rather than
            // averaging its pixels, so the two are near but need not be equal.
            EXPECT_GE(psnrOf(decodedImage(decodePicture(photo, *judgePicture(photo), to)),
                             boxShrunk(libjpegPicture(photo), to)),
                      decibels);
        }
}

/// The palette PNG with a transparency for all but the last of its colours.
QByteArray withTransparency(const QByteArray& png) {
    // A PNG chunk is a four-byte big-endian length, a four-byte type, the data and a four-byte
    // checksum, so the length starts four bytes before the type.
    const qsizetype palette = png.indexOf("PLTE") - 4;
    const auto colours = static_cast<int>(qFromBigEndian<quint32>(png.constData() + palette) / 3);
    QByteArray alphas;
    // tRNS may hold fewer entries than the palette, and colours past its end are opaque. The
    // alphas run 0, 97, 194, 35, as 291 wraps to 35.
    for (int each = 0; each + 1 < colours; ++each)
        alphas += static_cast<char>(each * 97 % 256);
    // The 12 bytes are the length, type and checksum, so with four colours the new chunk goes in
    // 24 bytes after the palette chunk starts. tRNS has to follow PLTE and come before the image
    // data.
    const qsizetype after = palette + 12 + qsizetype{colours} * 3;
    return png.first(after) + pngChunk("tRNS", alphas) + png.mid(after);
}

TEST(PicturePixels, APngIsWhatLibpngReadsShrunkByWholeBoxes) {
    // The fifteen pairings that the PNG format allows: palettes stop at 8 bits, and the types with
    // full colour or alpha start there.
    const std::pair<int, std::vector<int>> depths[] = {
        {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    for (const auto& [colourType, each] : depths)
        for (const int depth : each)
            for (const bool interlaced : {false, true})
                for (const bool transparent : colourType == 3 ? std::vector{false, true} : std::vector{false})
                    for (const QSize size : {QSize(37, 23), QSize(9, 9)}) {
                        SCOPED_TRACE(testing::Message() << "colour type " << colourType << ", " << depth
                                                        << " bits" << (interlaced ? ", interlaced" : "")
                                                        << (transparent ? ", transparent" : "") << ", "
                                                        << size.width() << "x" << size.height());
                        QByteArray file = pngFile(size, {colourType, depth, interlaced});
                        if (transparent)
                            file = withTransparency(file);
                        const auto shape = judgePicture(file);
                        ASSERT_TRUE(shape);
                        const QImage read = libpngPicture(file);
                        for (const QSize to : {size, size - QSize(1, 1), QSize(4, 3), QSize(1, 1)}) {
                            SCOPED_TRACE(testing::Message() << "at " << to.width() << "x" << to.height());
                            const QImage made = decodedImage(decodePicture(file, *shape, to));
                            const QImage expected = boxShrunk(
                                shape->hasAlpha ? read : read.convertToFormat(QImage::Format_RGB32), to);
                            EXPECT_EQ(differenceOf(made, expected), "");
                        }
                    }
}

} // namespace
} // namespace corvena
