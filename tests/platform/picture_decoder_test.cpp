/*
 * Tests the path that a picture's bytes take: judgePicture accepts or refuses them and gives their
 * shape, and decodePicture needs that shape to draw them at a wanted size. The pictures are made
 * in memory, whole or damaged in a chosen place. Some tests hand the decoder a damaged file with
 * the shape of a whole one, so that its own checks are tried apart from the verdict's. The last
 * tests turn to memory: how a failed mapping or allocation is reported, and whether decodeClaim
 * matches what a decode holds and stays within decodeBudget.
 */
#include "allocations/allocation_meter.h"
#include "platform/pictures/picture_decoder.h"
#include "platform/pictures/picture_file.h"
#include "support/picture_edits.h"
#include "support/picture_files.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

namespace corvena {
namespace {

/// The rows of a 16 x 16 RGB picture, each a filter byte and three for each pixel.
constexpr qsizetype rowsOfSixteen = qsizetype{16} * (1 + 16 * 3);

// Takes the file by value, so the caller's picture stays whole for its next case. `at` must lie
// inside the file, and a checksum over the changed byte stays as it was.
QByteArray withByteAt(QByteArray file, qsizetype at, char value) {
    file[at] = value;
    return file;
}

/// Where the first marker of that kind starts.
qsizetype markerAt(const QByteArray& jpeg, char marker) {
    // Searches for the two bytes and does not walk the segments. It gives -1 when they are absent,
    // and callers add offsets to the result unchecked, so the file must have the marker.
    return jpeg.indexOf(QByteArray("\xff") + marker);
}

struct Kind {
    std::string name;
    QByteArray file;
    std::optional<QRgb> colourAtThree; ///< At (3, 3) of the full picture, when it is the test colour there.
};

// Makes 42 files: 15 pairs of colour type and depth, each plain and interlaced, and JPEGs of 3
// component counts, 2 codings and 2 samplings.
std::vector<Kind> everyKindOfPicture() {
    std::vector<Kind> kinds;
    const QSize size(37, 23); // Odd, so that the passes of an interlaced picture are of all sizes.
    const QRgb colour = testColourAt(3, 3);
    // The pairs of colour type and bit depth that the PNG standard allows; any other pair would
    // not be a valid picture.
    const std::pair<int, std::vector<int>> depths[] = {
        {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    // Only colour type 2 carries an expected colour; the other types are checked for their size
    // alone.
    for (const auto& [colourType, each] : depths)
        for (const int depth : each)
            for (const bool interlaced : {false, true})
                kinds.push_back({"PNG of colour type " + std::to_string(colourType) + ", " +
                                     std::to_string(depth) + " bits" + (interlaced ? ", interlaced" : ""),
                                 pngFile(size, {colourType, depth, interlaced}),
                                 colourType == 2 ? std::optional(colour) : std::nullopt});
    // One component holds only grey, so there is no test colour to look for in it.
    for (const int components : {1, 3, 4})
        for (const bool progressive : {false, true})
            for (const int sampling : {1, 2})
                kinds.push_back({"JPEG of " + std::to_string(components) + " components, sampled " +
                                     std::to_string(sampling) + (progressive ? ", progressive" : ""),
                                 jpegFile(size, {components, progressive, sampling}),
                                 components == 1 ? std::nullopt : std::optional(colour)});
    return kinds;
}

TEST(PictureVerdict, KeepsWholePicturesOfEveryKindAndTheDecoderDrawsThemAtAnySize) {
    for (const auto& [name, file, colour] : everyKindOfPicture()) {
        SCOPED_TRACE(name);
        const auto shape = judgePicture(file);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->size, QSize(37, 23));
        // Larger than the picture on both sides, yet the result is expected at 37 x 23: a picture
        // is never enlarged to what is wanted.
        const QImage whole = decodedImage(decodePicture(file, *shape, {100, 100}));
        ASSERT_EQ(whole.size(), QSize(37, 23));
        if (colour) {
            const QColor seen = whole.pixelColor(3, 3);
            const QColor expected(*colour);
            // The three channels' differences are summed, and 12 in all leaves room for the loss
            // of JPEG coding: off by 5, 4 and 3 still passes.
            EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                          std::abs(seen.blue() - expected.blue()),
                      12)
                << seen.name().toStdString() << " for " << expected.name().toStdString();
        }
        EXPECT_EQ(decodedImage(decodePicture(file, *shape, {10, 7})).size(), QSize(10, 7));
        // Each side is limited by itself: the width stays at 37, since 100 is more than there is,
        // while the height shrinks to 7. The proportions are not kept.
        EXPECT_EQ(decodedImage(decodePicture(file, *shape, {100, 7})).size(), QSize(37, 7));
    }
}

TEST(PictureVerdict, RefusesWhatIsCutShortBrokenOrOfAKindTheDecoderDoesNotDraw) {
    const QByteArray png = pngFile({64, 64});
    const QByteArray jpeg = jpegFile({64, 64});
    const QByteArray progressive = jpegFile({64, 64}, {.progressive = true});
    // The other offsets count from here: after two bytes of marker and two of length come the
    // precision at 4, the height at 5 and 6. Writing 0x10 and 1 there makes a height of 4097.
    const qsizetype frame = markerAt(jpeg, '\xc0');
    // An upper-case first letter marks a PNG chunk as critical, so an unknown "ZZZZ" may not be
    // skipped. The last 12 bytes of a PNG are its IEND chunk: length, type and check, with no
    // data. The 19 bytes copied from the JPEG are a whole frame header of three components, two of
    // marker and 17 of segment.
    std::vector<std::pair<std::string, QByteArray>> cases = {
        {"a PNG header, then a web server's error page",
         png.first(afterPngHeader) + "<html><body>502 Bad Gateway</body></html>"},
        {"a PNG with a wrong CRC", withByteAt(png, afterPngHeader + 10, '\x55')},
        {"a PNG without its end", png.first(png.size() - 12)},
        {"a PNG with a chunk that no decoder knows",
         png.first(afterPngHeader) + pngChunk("ZZZZ", "x") + png.mid(afterPngHeader)},
        {"a PNG of palette colours without a palette",
         pngFile({8, 8}, {.colourType = 3}).replace("PLTE", "pLTE")},
        {"a PNG wider than the decoder draws", withByteAt(png, 18, '\x10')},
        {"a JPEG of 12 bits", withByteAt(jpeg, frame + 4, 12)},
        {"a lossless JPEG", withByteAt(jpeg, frame + 1, '\xc3')},
        {"a JPEG with two frame headers",
         jpeg.first(markerAt(jpeg, '\xda')) + jpeg.mid(frame, 19) + jpeg.mid(markerAt(jpeg, '\xda'))},
        {"a JPEG taller than the decoder draws",
         withByteAt(withByteAt(jpeg, frame + 5, '\x10'), frame + 6, 1)},
        {"a JPEG of more scans than any encoder writes", jpegOfScans(scanLimit + 1)},
        {"a JPEG whose shortest scan is repeated", jpegWithScans(progressive, 12)},
        {"a JPEG whose scan comes before its frame", jpeg.first(frame) + jpeg.mid(markerAt(jpeg, '\xda'))},
        {"a GIF", QByteArray("GIF89a\x10\0\x10\0\0\0\0;", 13)},
        {"a WebP", QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16)},
        {"nothing", {}},
    };
    // Cut by a connection that closed, anywhere.
    for (int each = 1; each <= 12; ++each) {
        // Thirteenths keep even the last cut, 12/13, short of the whole file, so every one of
        // these files lacks its end.
        cases.emplace_back("a PNG cut at " + std::to_string(each) + "/13", png.first(png.size() * each / 13));
        cases.emplace_back("a JPEG cut at " + std::to_string(each) + "/13",
                           jpeg.first(jpeg.size() * each / 13));
        cases.emplace_back("a progressive JPEG cut at " + std::to_string(each) + "/13",
                           progressive.first(progressive.size() * each / 13));
    }
    // Shows that the file with one scan more is refused for the number of its scans and not for
    // the way in which jpegOfScans builds it.
    ASSERT_TRUE(judgePicture(jpegOfScans(scanLimit))) << "Within the limit, it is a picture.";
    for (const auto& [name, file] : cases)
        EXPECT_FALSE(judgePicture(file)) << name;
}

TEST(PictureDecoder, RefusesAPictureWhoseRowsDontAllComeOrThatHasMoreScansThanItMay) {
    const QByteArray png = pngFile({16, 16});
    const QByteArray rows = zerosUnended(rowsOfSixteen, 0);
    const QByteArray jpeg = jpegFile({64, 64});
    // A scan header of three components takes 14 bytes, so a cut at 40 leaves 26 bytes of coded
    // data. The end marker added after them closes the file, and only the missing rows are left to
    // notice.
    const qsizetype scan = markerAt(jpeg, '\xda');
    // However they got past the verdict, with the shape of a whole picture of their kind.
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"a PNG whose image data end before its last row", withPngData(png, rows.first(rows.size() / 2)),
         png},
        {"a JPEG whose coded data end before its last row", jpeg.first(scan + 40) + "\xff\xd9", jpeg},
        {"a JPEG of too many scans", jpegOfScans(scanLimit + 1), jpegOfScans(scanLimit)},
    };
    for (const auto& [name, file, whole] : cases) {
        SCOPED_TRACE(name);
        // The shape has to come from the whole picture, because decodePicture cannot be called
        // without one and the damaged file is not expected to get one from the verdict.
        const auto shape = judgePicture(whole);
        ASSERT_TRUE(shape);
        EXPECT_EQ(decodePicture(file, *shape, {16, 16}), DecodeOutcome(PictureFailure::Corrupt));
    }
    // Image data that go on unpacking past the rows are refused, not unpacked to their end for their check;
    // the decoder, given such a file, unpacks no more than a piece past the rows, where here it would not.
    const QByteArray rowsThenGarbage =
        withPngData(png, zerosUnended(rowsOfSixteen, 8) + QByteArray(64, '\xff'));
    EXPECT_EQ(verdictOn(rowsThenGarbage), Verdict(PictureFailure::Corrupt));
    // The rows are all zeros: filter type 0, which changes nothing, and samples of 0, hence black.
    // The bottom right pixel is the last to come, so it shows that the rows were drawn to their
    // end.
    const QImage black = decodedImage(decodePicture(rowsThenGarbage, *judgePicture(png), {16, 16}));
    ASSERT_EQ(black.size(), QSize(16, 16));
    EXPECT_EQ(black.pixel(15, 15), qRgb(0, 0, 0));
}

TEST(PictureDecoder, StopsWhenAskedTo) {
    const QByteArray file = pngFile({64, 64});
    // The flag is set before either decode begins, so the outcome does not depend on timing. Both
    // formats are tried, as each has its own library beneath it.
    const StopFlag stop(true);
    EXPECT_TRUE(decodedImage(decodePicture(file, *judgePicture(file), {64, 64}, &stop)).isNull());
    const QByteArray jpeg = jpegFile({64, 64}, {.progressive = true});
    EXPECT_TRUE(decodedImage(decodePicture(jpeg, *judgePicture(jpeg), {64, 64}, &stop)).isNull());
}

/// Holds the process below the address space that it has now, so that nothing freed meanwhile makes room:
/// a mapping, or an allocation that needs more memory from the system, fails.
class NoAddressSpaceLeft {
public:
    // Must run after everything that the test needs in memory has been made, since the limit holds
    // as soon as the constructor ends.
    NoAddressSpaceLeft() {
        EXPECT_EQ(::getrlimit(RLIMIT_AS, &before_), 0);
        long pages = 0;
        // The first number in statm is the size of the process's whole address space, in pages.
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        EXPECT_TRUE(statm && std::fscanf(statm, "%ld", &pages) == 1);
        if (statm)
            std::fclose(statm);
        rlimit none = before_;
        // Half of what is mapped now: with 100,000 pages of 4096 bytes, 409.6 MB, the limit
        // becomes 204.8 MB. What is already mapped stays usable, but any growth is refused. Only
        // the soft limit is lowered, because a process without privileges could not raise the hard
        // one again.
        none.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) / 2;
        EXPECT_EQ(::setrlimit(RLIMIT_AS, &none), 0);
    }
    // Puts the limit back even when the scope is left early; otherwise every later test in this
    // process would run short of memory.
    ~NoAddressSpaceLeft() { ::setrlimit(RLIMIT_AS, &before_); }
    // A copy would lift the limit at its own end, while the first object was still meant to hold
    // it.
    NoAddressSpaceLeft(const NoAddressSpaceLeft&) = delete;
    NoAddressSpaceLeft& operator=(const NoAddressSpaceLeft&) = delete;

private:
    rlimit before_{};
};

// The first component alone has 512 x 512 blocks of 64 coefficients of two bytes, 32 MiB, which
// the decode has to ask of the system.
TEST(PictureDecoder, AMappingOrMemoryThatFailsSaysNothingOfTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer's allocator reserves its memory ahead.";
#endif
    const QTemporaryDir folder;
    const QString path = folder.filePath("photo.jpg");
    // Progressive, so that the library gathers the coefficients of each component in a block larger than the
    // allocator ever takes from free memory of its own.
    const QByteArray jpeg = jpegFile({4096, 4096}, {.progressive = true, .sampling = 1});
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write(jpeg) == jpeg.size());
    written.close();
    // The shape and the file's version are taken while there is still memory, so that the mapping
    // and the decode are the only steps put to the test under the limit.
    const PictureShape shape = judgePicture(jpeg).value();
    const FileVersion version = versionOf(path);
    // Both outcomes are carried out of the scope and compared after it, when a failed expectation
    // can again allocate its message.
    std::optional<PictureFailure> mapped;
    std::optional<PictureFailure> decoded;
    {
        // Declared first, so it is destroyed last: the mapping and the outcome are both released
        // while the limit still holds.
        const NoAddressSpaceLeft none;
        const MappedPicture file(path, version);
        if (const auto* failure = std::get_if<PictureFailure>(&file.bytes()))
            mapped = *failure;
        const DecodeOutcome outcome = decodePicture(jpeg, shape, {16, 16});
        if (const auto* failure = std::get_if<PictureFailure>(&outcome))
            decoded = *failure;
    }
    // Unavailable, not Corrupt: a caller that took a shortage of memory for a broken file would
    // blame a good picture.
    EXPECT_EQ(mapped, PictureFailure::Unavailable);
    EXPECT_EQ(decoded, PictureFailure::Unavailable);
    EXPECT_FALSE(decodedImage(decodePicture(jpeg, shape, {16, 16})).isNull()) << "With room again, it draws.";
}

/// A claim may exceed what a decode holds by what the decoders' own buffers take at most, but by no more.
constexpr double claimSlackMiB = 0.5;

TEST(PictureDecoder, WhatADecodeClaimsIsWhatItHoldsAtItsPeak) {
    if (!countsAllocations)
        GTEST_SKIP() << "This build counts no allocations.";
    // Large enough for the slack to be small beside it: at four bytes a pixel the full picture
    // takes 9 MiB, against half a MiB of slack.
    const QSize size(1536, 1536);
    std::vector<std::pair<std::string, QByteArray>> files;
    const std::pair<int, int> pngKinds[] = {{0, 8},  {0, 16}, {3, 1}, {3, 8}, {2, 8},
                                            {2, 16}, {4, 16}, {6, 8}, {6, 16}};
    for (const auto& [colourType, depth] : pngKinds)
        for (const bool interlaced : {false, true})
            files.emplace_back("PNG " + std::to_string(colourType) + "/" + std::to_string(depth) +
                                   (interlaced ? " interlaced" : ""),
                               pngFile(size, {colourType, depth, interlaced}));
    // Sampling varies only with three components.
    for (const int components : {1, 3, 4})
        for (const bool progressive : {false, true})
            for (const int sampling : components == 3 ? std::vector{1, 2} : std::vector{1})
                files.emplace_back("JPEG " + std::to_string(components) + "x" + std::to_string(sampling) +
                                       (progressive ? " progressive" : ""),
                                   jpegFile(size, {components, progressive, sampling}));
    // Recoded from the same coefficients: one component a scan gathers the whole frame as progressive does.
    static const jpeg_scan_info oneComponentEach[] = {
        {1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
    const QByteArray colour = jpegFile(size, {.sampling = 2});
    // The encoder keeps a pointer to the scan script and reads it after this function has
    // returned, so the array must outlive the call; it is static for that.
    files.emplace_back("JPEG of one component a scan", recodedJpeg(colour, [](jpeg_compress_struct& encoder) {
                           encoder.scan_info = oneComponentEach;
                           encoder.num_scans = 3;
                       }));
    files.emplace_back("JPEG arithmetic-coded, progressive",
                       recodedJpeg(jpegFile(size, {.progressive = true}),
                                   [](jpeg_compress_struct& encoder) { encoder.arith_code = TRUE; }));
    for (const auto& [name, file] : files) {
        const auto shape = judgePicture(file);
        ASSERT_TRUE(shape) << name;
        // 1536, 1535, 512 and 120 pixels wide: as it is, scaled with almost nothing saved, and
        // scaled down far.
        for (const QSize wanted : {size, size - QSize(1, 1), size / 3, QSize(120, 120)}) {
            SCOPED_TRACE(testing::Message() << name << " at " << wanted.width());
            const double claim = static_cast<double>(decodeClaim(*shape, wanted)) / (1 << 20);
            // Comes right before the decode, so that neither building the files nor an earlier,
            // larger decode counts towards this peak.
            forgetAllocationPeak();
            ASSERT_FALSE(decodedImage(decodePicture(file, *shape, wanted)).isNull());
            const double peak = static_cast<double>(allocationPeak()) / (1 << 20);
            // Together the two bounds allow a claim of 12 MiB only for a peak between 11.5 and 12:
            // too low a claim would let decodes overrun their budget, too high a one would hold
            // them back for nothing.
            EXPECT_LE(peak, claim);
            EXPECT_GE(peak + claimSlackMiB, claim) << "It held " << peak << " MiB.";
        }
    }
}

TEST(PictureDecoder, EveryPictureWithinTheLimitsFitsTheBudget) {
    // Only the claim is computed here and nothing is decoded, so the largest shapes cost the test
    // no memory.
    const PictureShape largestPng{.format = PictureFormat::Png,
                                  .size = pictureBudget,
                                  .hasAlpha = true,
                                  .interlaced = true,
                                  .isDeep = true};
    for (const QSize wanted : {pictureBudget, pictureBudget - QSize(1, 1), QSize(100, 100)})
        EXPECT_LE(decodeClaim(largestPng, wanted), decodeBudget());
    // Four components of 513 x 513 blocks, each of 64 two-byte coefficients, come to 134,742,528
    // bytes, about 128.5 MiB.
    const PictureShape largestJpeg{.format = PictureFormat::Jpeg,
                                   .size = pictureBudget,
                                   .components = 4,
                                   .frameCoefficientBytes = 4LL * 513 * 513 * 128};
    EXPECT_LE(decodeClaim(largestJpeg, pictureBudget), decodeBudget());
}

} // namespace
} // namespace corvena
