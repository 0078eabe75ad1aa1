#include "platform/pictures/picture_decoder.h"
#include "support/inflated_bytes.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

namespace corvena {
namespace {

TEST(PictureDecoder, UnpacksNoMoreOfAPngThanItsRowsHoweverFarItsDataGoOn) {
    // The rows of a 16 x 16 colour picture, each a filter byte and three for each pixel, and then data that
    // unpack to 64 MiB more: a count, not a timing, tells whether they were unpacked.
    constexpr qsizetype rows = qsizetype{16} * (1 + 16 * 3);
    const QByteArray file = withPngData(pngFile({16, 16}), zerosUnended(rows, 64));
    // Data are fed to the decoder in pieces of a kibibyte, and the one that holds the last row may be
    // unpacked whole: a kibibyte of zlib data unpacks to 1,032 KiB at most. Twice that is what may go.
    constexpr qint64 slack = 2 << 20;
    {
        const InflatedBytes inflated;
        EXPECT_FALSE(judgePicture(file));
        EXPECT_LE(inflated.count(), rows + slack) << "The verdict.";
    }
    // However it got past the verdict, with the shape of a whole picture of its kind.
    const auto shape = judgePicture(pngFile({16, 16}));
    ASSERT_TRUE(shape);
    const InflatedBytes inflated;
    EXPECT_FALSE(decodedImage(decodePicture(file, *shape, {16, 16})).isNull());
    EXPECT_GE(inflated.count(), rows) << "The count sees what is drawn.";
    EXPECT_LE(inflated.count(), rows + slack) << "The decoder.";
}

} // namespace
} // namespace corvena
