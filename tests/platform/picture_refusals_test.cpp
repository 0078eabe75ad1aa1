#include "platform/pictures/picture_verdict.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace corvena {
namespace {

QByteArray withoutPngChunk(const QByteArray& png, const char* type) {
    const qsizetype at = png.indexOf(type) - 4;
    const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
    return png.first(at) + png.mid(at + 12 + length);
}

/// Each file is whole, so that what is refused is refused by the rule that the other breaks alone: every
/// checksum and length is right in both.
TEST(PictureVerdict, RefusesWhatBreaksOneRuleBesideTheSameFileKept) {
    const QByteArray palette = pngFile({8, 8}, {.colourType = 3});
    const QByteArray scanEach = jpegFile({16, 16}, {.scanPerComponent = true});
    const QByteArray progressiveScanEach =
        jpegFile({16, 16}, {.progressive = true, .scanPerComponent = true});
    const QByteArray jpeg = jpegFile({16, 16});
    // The frame header: its marker, length, depth, height, width and count, then for each component its
    // id, its sampling and the quantisation table it names.
    const qsizetype firstTable = jpeg.indexOf("\xff\xc0") + 12;
    QByteArray undefinedTable = jpeg;
    undefinedTable[firstTable] = 2;
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"a palette PNG without its palette", palette, withoutPngChunk(palette, "PLTE")},
        {"a PNG a row taller than the decoder draws", pngFile({1, 4096}), pngFile({1, 4097})},
        {"a PNG a column wider than the decoder draws", pngFile({4096, 1}), pngFile({4097, 1})},
        {"a JPEG of a scan for each component, one of them left out", scanEach,
         jpegWithoutScansOf(scanEach, 3)},
        {"a progressive JPEG of scans for each component, one's left out", progressiveScanEach,
         jpegWithoutScansOf(progressiveScanEach, 3)},
        {"a JPEG whose component names a quantisation table never defined", jpeg, undefinedTable},
    };
    for (const auto& [name, kept, refused] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NE(kept, refused);
        EXPECT_TRUE(judgePicture(kept));
        EXPECT_EQ(verdictOn(refused), Verdict(PictureFailure::Corrupt)) << "It is refused for its own fault.";
    }
}

} // namespace
} // namespace corvena
