/*
 * Feeds made pictures to a PictureShrinker row by row and compares the result with boxShrunk of
 * the same picture. The rows go in whole from top to bottom, or through addInPasses in the
 * scattered order of an interlaced PNG. Both ways are held to the same expected pixels, so the
 * shrinker cannot rely on a row coming once or complete. take is called after the last row has
 * been added.
 */
#include "platform/pictures/picture_shrinker.h"
#include "support/picture_checks.h"

#include <gtest/gtest.h>

namespace corvena {
namespace {

/// A picture whose boxes sum to values that rounding shows, whose last row and last column each differ from
/// the rest in every channel, and, with alpha, transparent and opaque pixels side by side.
QImage boxesThatShow(QSize size, bool hasAlpha, bool bright) {
    QImage picture(size, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int seed = (x * 73 + y * 151 + x * y * 7) % 256;
            QRgb colour = bright ? qRgb(255, 254, 255) : qRgb(seed, (seed * 5 + 17) % 256, 255 - seed);
            if (x == size.width() - 1)
                colour = qRgb(250, 3, 129);
            // This is set after the last column, so the corner they share has the row's colour. A
            // shrinker that left out the last row or column would miss these values in its
            // averages.
            if (y == size.height() - 1)
                colour = qRgb(7, 244, 61);
            // The alpha goes from transparent to opaque to partial, the last from 90 to 217: a
            // seed of 133 gives 90 + 66 = 156.
            const int alpha = !hasAlpha ? 255 : (x + y) % 3 == 0 ? 0 : (x + y) % 3 == 1 ? 255 : 90 + seed / 2;
            // qRgb sets an alpha of 255, which is masked off before the chosen one goes in. RGB32
            // gets 255 again, as Qt expects of that format.
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = (colour & 0xffffff) | quint32(alpha) << 24;
        }
    return picture;
}

/// The rows of an interlaced picture in the order they come: each of seven passes, its own columns.
void addInPasses(PictureShrinker& shrinker, const QImage& picture) {
    // In each pair the column comes first, then the row. A 7 x 5 picture gives 1, 1, 2, 4, 4, 9
    // and 14 pixels by pass, which add up to its 35.
    constexpr int starts[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    constexpr int steps[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    for (int pass = 0; pass < 7; ++pass) {
        const auto [firstColumn, firstRow] = starts[pass];
        const auto [columnStep, rowStep] = steps[pass];
        // A picture of four columns has nothing in the second pass, which starts at column 4. The
        // row loop ends by itself when the first row is past the picture, but a missing column
        // would still send empty rows.
        if (firstColumn >= picture.width())
            continue;
        for (int y = firstRow; y < picture.height(); y += rowStep) {
            std::vector<quint32> pixels;
            for (int x = firstColumn; x < picture.width(); x += columnStep)
                pixels.push_back(picture.pixel(x, y));
            // Row 0 comes in four of the passes, so the call says which columns its pixels belong
            // to: in the fourth pass, column 2 and then each fourth one.
            shrinker.add(y, pixels.data(), static_cast<int>(pixels.size()), firstColumn, columnStep);
        }
    }
}

TEST(PictureShrinker, MakesEachPixelTheRoundedAverageOfItsBoxToTheLastRowAndColumn) {
    struct Case {
        QSize from;
        QSize to;
        bool hasAlpha = false;
        bool inPasses = false;
        bool bright = false; ///< Every box as full as it can be.
    };
    // The sizes include uneven boxes, such as 7 columns to 3, even ones, such as 8 to 4, shrinking
    // along one side alone, and 9 x 9 left at its size.
    const Case cases[] = {
        {{7, 5}, {3, 2}},
        {{7, 5}, {3, 2}, true},
        {{7, 5}, {3, 2}, false, true},
        {{13, 11}, {5, 4}, true, true},
        {{8, 8}, {4, 4}},
        {{6, 9}, {6, 4}},
        {{9, 6}, {4, 6}, true},
        {{9, 9}, {9, 9}, true},
        {{9, 9}, {9, 9}, true, true},
        {{5, 3}, {1, 1}},
        {{37, 23}, {10, 7}, false, true},
        {{257, 1}, {1, 1}, false, false, true},
        {{17, 16}, {1, 1}, true, false, true},
        {{300, 20}, {2, 3}, true},
        {{300, 20}, {2, 3}, false, true, true},
        {{154, 115}, {108, 81}},
        {{154, 115}, {108, 81}, true},
        {{3, 1}, {2, 1}},
    };
    for (const auto& [from, to, hasAlpha, inPasses, bright] : cases) {
        SCOPED_TRACE(testing::Message() << from.width() << "x" << from.height() << " to " << to.width() << "x"
                                        << to.height() << (hasAlpha ? ", alpha" : "")
                                        << (inPasses ? ", in passes" : "") << (bright ? ", bright" : ""));
        const QImage picture = boxesThatShow(from, hasAlpha, bright);
        PictureShrinker shrinker(from, to, hasAlpha, inPasses);
        if (inPasses)
            addInPasses(shrinker, picture);
        else
            for (int y = 0; y < from.height(); ++y)
                shrinker.add(y, reinterpret_cast<const quint32*>(picture.constScanLine(y)), from.width());
        const QImage made = shrinker.take();
        EXPECT_EQ(differenceOf(made, boxShrunk(picture, to)), "");
    }
}

} // namespace
} // namespace corvena
