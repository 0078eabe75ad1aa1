/*
 * Sets the line between damage that is tolerated and damage that is refused. Files made from one
 * small photo are split into their segments or chunks, changed in one respect and joined again.
 * Those of the first table must be accepted and drawn at several sizes, with the very pixels of a
 * reference file where one is given; those of the second must get the verdict Corrupt. A change in
 * what the decoder tolerates therefore shows as a case that belongs in the other table.
 */
#include "platform/pictures/picture_decoder.h"
#include "support/picture_edits.h"
#include "support/picture_files.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace corvena {
namespace {

// Goes through an unsigned type because char may be signed: 0xC0 would otherwise come out as -64.
int byteAt(const QByteArray& bytes, qsizetype at) {
    return static_cast<quint8>(bytes[at]);
}

/// The parts of a file that begin with that marker or are chunks of that type, by their place in `partsOf`.
std::vector<qsizetype> partsNamed(const QList<QByteArray>& parts, const QByteArray& name) {
    // A JPEG part begins with its marker, while a PNG chunk has its type after four bytes of
    // length, so both places are compared. The places found are in ascending order, and the list
    // is empty when nothing matches.
    std::vector<qsizetype> found;
    for (qsizetype each = 0; each < parts.size(); ++each)
        if (parts[each].startsWith(name) || parts[each].mid(4, 4) == name)
            found.push_back(each);
    return found;
}

/// The file with `added` put before its part of that place.
QByteArray withBefore(const QByteArray& file, const QByteArray& name, size_t which, const QByteArray& added) {
    QList<QByteArray> parts = partsOf(file);
    // `which` counts from 0, so 3 means before the fourth part of that name. With fewer parts,
    // at() throws and the test fails instead of going on with an unchanged file.
    parts.insert(partsNamed(parts, name).at(which), added);
    return parts.join();
}

// Overwrites as many bytes as it is given, so the length and all later offsets stay as they were.
// That is why calls can be nested with offsets taken from the first file.
QByteArray withBytes(QByteArray file, qsizetype at, const QByteArray& bytes) {
    return file.replace(at, bytes.size(), bytes);
}

/// The PNG with the data of its only IDAT changed by `edit`.
QByteArray withImageData(const QByteArray& png, const std::function<void(QByteArray&)>& edit) {
    QList<QByteArray> parts = partsOf(png);
    const qsizetype at = partsNamed(parts, "IDAT").at(0);
    // A chunk has 8 bytes of length and type before its data and 4 of check after them: one of 112
    // bytes holds 100 of data.
    QByteArray data = parts[at].mid(8, parts[at].size() - 12);
    edit(data);
    // The chunk is built anew around the changed data, so that its length and CRC fit and the zlib
    // stream inside is all that differs.
    parts[at] = pngChunk("IDAT", data);
    return parts.join();
}

/// The progressive JPEG's scans: where each begins, and its bands and bits of approximation.
struct Scan {
    // An index into the list that was given to scansOf; it goes stale when parts are inserted or
    // removed before it.
    qsizetype part;
    // The band's first coefficient in zigzag order; 0 is the DC coefficient.
    int first;
    int last;
    int bits; ///< The byte of high and low bits.
    // Counted from the start of the part, not of the file.
    qsizetype bitsAt;
};

std::vector<Scan> scansOf(const QList<QByteArray>& parts) {
    std::vector<Scan> scans;
    for (const qsizetype each : partsNamed(parts, "\xff\xda")) {
        const QByteArray& header = parts[each];
        // The count of components is at 4 and two bytes for each follow from 5. With three
        // components the band is therefore at 11 and 12, and the bits are at 13.
        const qsizetype after = 5 + 2 * qsizetype{byteAt(header, 4)};
        scans.push_back(
            {each, byteAt(header, after), byteAt(header, after + 1), byteAt(header, after + 2), after + 2});
    }
    return scans;
}

struct Case {
    const char* name;
    QByteArray file;
    QByteArray samePixelsAs; ///< When not empty, a file of the same pixels.
};

// Made once and shared, so that a changed file and its reference come from the same pixels.
const QImage& photo() {
    static const QImage picture = photoLike({48, 32});
    return picture;
}

std::vector<Case> picturesThatLibrariesDrawWhole() {
    const QByteArray baseline = photoJpeg(photo(), {.sampling = 1});
    const QByteArray progressive = photoJpeg(photo(), {.progressive = true});
    // The length is given because the text ends in a zero byte, at which a plain C string would be
    // cut. The two bytes after it are the JFIF version.
    const qsizetype version = baseline.indexOf(QByteArray("JFIF\0", 5)) + 5;
    const qsizetype frame = baseline.indexOf("\xff\xc0");
    const qsizetype scan = baseline.indexOf("\xff\xda");
    // The third component takes the second's id, in the frame and in the scan.
    const QByteArray sameIds = withBytes(withBytes(baseline, frame + 10 + 6, baseline.mid(frame + 10 + 3, 1)),
                                         scan + 5 + 4, baseline.mid(scan + 5 + 2, 1));
    // Changes only how the coefficients are packed, not their values, so the pixels must equal
    // those of the Huffman-coded file.
    const auto arithmetic = [](jpeg_compress_struct& encoder) { encoder.arith_code = TRUE; };
    // 0x0020 is 32, the photo's own height, so the DNL segment repeats what the frame header says.
    const QByteArray height(QByteArray::fromHex("0020"));
    const QByteArray adobe =
        QByteArray::fromHex("ffee000e") + "Adobe" + QByteArray::fromHex("0064000000000007");
    const QByteArray palette = photoPng(photo(), {.colourType = 3});
    // One bit a pixel can name only two palette entries, so the three alphas below are one too
    // many for it.
    const QByteArray twoColours = photoPng(photo(), {.colourType = 3, .depth = 1});
    // Alphas of 128, 255 and 64 for the first three entries. Where the reference is the plain
    // palette picture, the chunk must have no effect.
    const QByteArray transparency = pngChunk("tRNS", QByteArray::fromHex("80ff40"));
    const QByteArray gamma = pngChunk("gAMA", QByteArray::fromHex("0000b18f"));
    // Inserts after the last chunk of that name, so that a chunk put after the image data follows
    // all of them.
    const auto after = [](const QByteArray& png, const char* name, const QByteArray& chunk) {
        QList<QByteArray> parts = partsOf(png);
        parts.insert(partsNamed(parts, name).back() + 1, chunk);
        return parts.join();
    };
    // The reference states how each oddity has to be read. The file with two components of one id
    // has none, so it only has to draw.
    return {
        {"a JPEG of JFIF 2.01", withBytes(baseline, version, QByteArray::fromHex("0201")), baseline},
        {"a JPEG of JFIF 3.01", withBytes(baseline, version, QByteArray::fromHex("0301")), baseline},
        {"a JPEG with stray bytes between progressive scans",
         withBefore(progressive, "\xff\xda", 3, "\x17\x42\x00"), progressive},
        {"a JPEG with stray bytes before its end", withBefore(progressive, "\xff\xd9", 0, "\x01\x02"),
         progressive},
        {"a JPEG with stray bytes before its frame",
         withBefore(baseline, "\xff\xc0", 0, QByteArray::fromHex("555555")), baseline},
        {"a JPEG with a DNL",
         withBefore(progressive, "\xff\xda", 1, QByteArray::fromHex("ffdc0004") + height), progressive},
        {"a JPEG with two components of one id", sameIds, {}},
        {"an arithmetic-coded JPEG", recodedJpeg(baseline, arithmetic), baseline},
        {"an arithmetic-coded progressive JPEG", recodedJpeg(progressive, arithmetic), progressive},
        {"a JPEG with an Adobe transform of an unknown code", withBefore(baseline, "\xff\xdb", 0, adobe),
         baseline},
        {"a PNG with data after the end of its zlib stream",
         withImageData(palette, [](QByteArray& data) { data += "after the end"; }), palette},
        {"a PNG with an IDAT after the end of its zlib stream",
         after(palette, "IDAT", pngChunk("IDAT", "more")), palette},
        {"a palette PNG with an empty tRNS", after(palette, "PLTE", pngChunk("tRNS", {})), palette},
        {"a palette PNG with a tRNS before its PLTE", withBefore(palette, "PLTE", 0, transparency), palette},
        {"a palette PNG with two tRNS", after(after(palette, "PLTE", transparency), "tRNS", transparency),
         after(palette, "PLTE", transparency)},
        {"a PNG of two colours with a tRNS of three", after(twoColours, "PLTE", transparency), twoColours},
        {"a PNG with a tRNS after its data", after(palette, "IDAT", transparency), palette},
        {"a PNG with two gAMA, one after its data", after(after(palette, "IHDR", gamma), "IDAT", gamma),
         palette},
    };
}

TEST(PictureLeniency, DrawsWhatTheLibrariesDrawToItsLastRow) {
    for (const auto& [name, file, reference] : picturesThatLibrariesDrawWhole()) {
        SCOPED_TRACE(name);
        const auto shape = judgePicture(file);
        EXPECT_TRUE(shape);
        // Goes on to the next file, so that one refusal does not hide the results of the rest.
        if (!shape)
            continue;
        // 48 x 32, 24 x 16 and 9 x 9, the last out of proportion.
        for (const QSize size : {shape->size, shape->size / 2, QSize(9, 9)})
            EXPECT_TRUE(std::holds_alternative<QImage>(decodePicture(file, *shape, size))) << size.width();
        if (reference.isEmpty())
            continue;
        // The reference is judged for itself, since its shape may differ from the changed file's.
        // The pixels are compared without tolerance, because both files hold the same picture
        // data.
        const auto referenceShape = judgePicture(reference);
        ASSERT_TRUE(referenceShape);
        EXPECT_EQ(decodedImage(decodePicture(file, *shape, shape->size)),
                  decodedImage(decodePicture(reference, *referenceShape, shape->size)));
    }
}

std::vector<Case> picturesWithMissingOrCorruptData() {
    const QByteArray baseline = photoJpeg(photo());
    const QByteArray progressive = photoJpeg(photo(), {.progressive = true});
    const QList<QByteArray> parts = partsOf(progressive);
    const std::vector<Scan> scans = scansOf(parts);
    // Finds the first scan that starts at the DC coefficient and has either half of its bits byte
    // set. The progressive file must have one, as the result is used without a check.
    const auto refinement =
        std::ranges::find_if(scans, [](const Scan& each) { return each.first == 0 && each.bits > 0; });
    QList<QByteArray> outOfSequence = parts;
    // 0x32 claims that earlier scans brought these coefficients down to bit 3 and that this one
    // adds bit 2.
    outOfSequence[refinement->part] =
        withBytes(parts[refinement->part], refinement->bitsAt, QByteArray::fromHex("32"));
    QList<QByteArray> acFirst = parts;
    // Relies on the first scan being the DC one; only the two parts change places, and what lies
    // between them stays.
    acFirst.swapItemsAt(scans[0].part, scans[1].part);
    const qsizetype scan = baseline.indexOf("\xff\xda");
    // The length in the scan header counts its own two bytes but not the marker's. With three
    // components it is 12, so the coded data begin 14 bytes after the marker.
    const qsizetype coded = scan + 2 + qFromBigEndian<quint16>(baseline.data() + scan + 2);
    // A restart marker follows every unit, numbered from D0 upwards, so turning the first into D2
    // breaks the sequence.
    const QByteArray restarts =
        recodedJpeg(baseline, [](jpeg_compress_struct& encoder) { encoder.restart_interval = 1; });
    const QByteArray png = photoPng(photo());
    // Without compression the rows lie in the stream as they are. A flipped byte in the middle
    // still unpacks, and only the check at the end can tell.
    const QByteArray stored = photoPng(photo(), {.compression = 0});
    const QByteArray palette = photoPng(photo(), {.colourType = 3});
    return {
        {"a JPEG whose scan names a Huffman table never defined",
         withBytes(baseline, scan + 6, QByteArray::fromHex("22"))},
        {"a JPEG whose refinement has bits out of sequence", outOfSequence.join()},
        {"a JPEG whose AC scan comes before its DC scan", acFirst.join()},
        {"a JPEG whose restart markers are out of order",
         withBytes(restarts, restarts.indexOf("\xff\xd0"), "\xff\xd2")},
        {"a JPEG that says it has restarts and has none",
         withBefore(baseline, "\xff\xda", 0, QByteArray::fromHex("ffdd00040001"))},
        {"a JPEG whose coded data end early", baseline.first(coded + 300) + "\xff\xd9"},
        {"a JPEG with a marker inside its coded data",
         baseline.first(coded + 300) + QByteArray::fromHex("fffe0004") + "zz" + baseline.mid(coded + 300)},
        {"a palette PNG with two PLTE",
         withBefore(palette, "IDAT", 0, partsOf(palette)[partsNamed(partsOf(palette), "PLTE").at(0)])},
        {"a PNG whose zlib check is wrong",
         withImageData(png,
                       [](QByteArray& data) { data[data.size() - 1] = static_cast<char>(~data.back()); })},
        {"a PNG whose stored rows are corrupt, its zlib check telling so after the last",
         withImageData(
             stored,
             [](QByteArray& data) { data[data.size() / 2] = static_cast<char>(~data[data.size() / 2]); })},
        {"a PNG whose data go on long past the last row",
         withImageData(png,
                       [](QByteArray& data) { data.insert(data.size() - 4, QByteArray(70'000, '\0')); })},
    };
}

TEST(PictureLeniency, RefusesWhatHasRowsMissingOrDataCorrupt) {
    // The cases have no reference, since nothing is drawn. Corrupt is asked for by name, so a
    // refusal for another reason fails too.
    for (const auto& [name, file, reference] : picturesWithMissingOrCorruptData())
        EXPECT_EQ(verdictOn(file), Verdict(PictureFailure::Corrupt)) << name;
}

} // namespace
} // namespace corvena
