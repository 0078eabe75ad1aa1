/*
 * Damages valid JPEG and PNG files at random and checks that a file judgePicture keeps is one that
 * decodePicture can draw. sources makes the starting files, mutated edits one of them, and
 * refusedSize tries what is kept at three sizes. A file that the verdict refuses is passed over,
 * since the test looks for disagreement between the two. All edits draw on one seeded generator,
 * so each depends on the draws before it.
 */
#include "platform/pictures/picture_decoder.h"
#include "support/picture_edits.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace corvena {
namespace {

/// The sizes that a picture is drawn at: whole, a little smaller, and as a thumbnail.
std::vector<QSize> drawnSizes(QSize size) {
    // A picture of 41 x 27 is drawn at 41 x 27, 27 x 18 and 9 x 9. An edited header may declare
    // another size, and the first two follow it.
    return {size, (size * 2 / 3).expandedTo({1, 1}), QSize(9, 9)};
}

/// What is wrong when the verdict keeps a file: the first size the decoder then refuses it at.
std::optional<QSize> refusedSize(const QByteArray& file, const PictureShape& shape) {
    for (const QSize size : drawnSizes(shape.size))
        if (!std::holds_alternative<QImage>(decodePicture(file, shape, size)))
            return size;
    return std::nullopt;
}

struct Source {
    const char* name;
    QByteArray file;
};

std::vector<Source> sources() {
    const QImage photo = photoLike({41, 27});
    const QByteArray baseline = photoJpeg(photo);
    // Each entry of the script is one component with coefficients 0 to 63 at full precision, which
    // gives a sequential JPEG of three scans. The script is static because the encoder keeps the
    // pointer and reads it after this function has returned.
    const auto scansOfOneComponent = [](jpeg_compress_struct& encoder) {
        static const jpeg_scan_info script[] = {
            {1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
        encoder.scan_info = script;
        encoder.num_scans = 3;
    };
    return {
        {"baseline JPEG sampled 2x2", baseline},
        {"baseline JPEG sampled 1x1", photoJpeg(photo, {.sampling = 1})},
        {"progressive JPEG", photoJpeg(photo, {.progressive = true})},
        {"progressive grey JPEG", photoJpeg(photo, {.components = 1, .progressive = true})},
        {"progressive print-colour JPEG", photoJpeg(photo, {.components = 4, .progressive = true})},
        {"JPEG of one component per scan", recodedJpeg(baseline, scansOfOneComponent)},
        {"JPEG with restarts",
         recodedJpeg(baseline, [](jpeg_compress_struct& encoder) { encoder.restart_interval = 2; })},
        {"arithmetic-coded progressive JPEG",
         recodedJpeg(photoJpeg(photo, {.progressive = true}),
                     [](jpeg_compress_struct& encoder) { encoder.arith_code = TRUE; })},
        {"colour PNG", photoPng(photo)},
        {"interlaced PNG with alpha", photoPng(photo, {.colourType = 6, .interlaced = true})},
        {"palette PNG", photoPng(photo, {.colourType = 3})},
        {"interlaced palette PNG of 2 bits",
         photoPng(photo, {.colourType = 3, .depth = 2, .interlaced = true})},
        {"grey PNG of 16 bits", photoPng(photo, {.colourType = 0, .depth = 16})},
        {"stored PNG", photoPng(photo, {.compression = 0})},
    };
}

/// One seeded edit of a file, of the kinds that a broken server, disk or encoder makes.
QByteArray mutated(const QByteArray& file, std::mt19937& random) {
    // Gives 0 to bound - 1, and 0 for a bound of 0, where the range would otherwise end before it
    // starts.
    const auto below = [&](qsizetype bound) {
        return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(bound - 1, 0))(random);
    };
    QByteArray edited = file;
    QList<QByteArray> parts = partsOf(file);
    // Part 0 is never chosen, so the start of the file stays in place. Both indexes are drawn even
    // for edits that do not use them; adding or dropping a draw changes the mutations that follow.
    const qsizetype part = 1 + below(parts.size() - 1);
    const qsizetype other = 1 + below(parts.size() - 1);
    switch (below(6)) {
    case 0: // Bytes changed anywhere past the signature.
        for (qsizetype each = 1 + below(3); each > 0; --each)
            edited[8 + below(edited.size() - 8)] = static_cast<char>(below(256));
        return edited;
    case 1: { // A bit flipped.
        char& flipped = edited[8 + below(edited.size() - 8)];
        // The byte goes through quint8 so that a negative char is not sign-extended. Flipping bit
        // 5 turns 0x41 into 0x61.
        flipped = static_cast<char>(static_cast<quint8>(flipped) ^ (1U << below(8)));
        return edited;
    }
    case 2: // Cut, and maybe ended again.
        edited.truncate(8 + below(edited.size() - 8));
        // About half the cuts get their ending back: the last 12 bytes of a PNG are its empty IEND
        // chunk and the last 2 of a JPEG its end marker. The loss then lies inside a file that
        // seems finished.
        return below(2) ? edited : edited + file.last(file.startsWith("\x89PNG") ? 12 : 2);
    case 3:
        // The two indexes may be equal, which leaves the file as it was.
        parts.swapItemsAt(part, other);
        return parts.join();
    case 4:
        parts.insert(part, parts[other]);
        return parts.join();
    default:
        parts.removeAt(part);
        return parts.join();
    }
}

int mutations() {
    constexpr const char* variable = "CORVENA_PICTURE_MUTATIONS";
#if defined(__SANITIZE_ADDRESS__)
    constexpr int fallback = 500;
#else
    constexpr int fallback = 5000;
#endif
    // A value that is not a number reads as 0, and the closing expectation then fails, as 0 is not
    // above 0.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

// For a larger campaign, set the variable and start this test by itself.
TEST(PictureTruth, WhatTheVerdictKeepsTheDecoderDrawsAtEverySize) {
    const std::vector<Source> all = sources();
    // An unedited file that was refused would make the refusals of its mutations say nothing about
    // the edits.
    for (const auto& [name, file] : all)
        ASSERT_TRUE(judgePicture(file)) << name;
    std::mt19937 random(28);
    int kept = 0;
    int keptThenRefused = 0;
    const int count = mutations();
    for (int each = 0; each < count; ++each) {
        // The sources take turns, so 5000 mutations give each of the 14 about 357.
        const Source& source = all[static_cast<size_t>(each) % all.size()];
        const QByteArray file = mutated(source.file, random);
        const auto shape = judgePicture(file);
        if (!shape)
            continue;
        ++kept;
        if (const auto size = refusedSize(file, *shape)) {
            ++keptThenRefused;
            // The message carries the whole file, so a failure can be studied without replaying
            // the mutations before it.
            ADD_FAILURE() << "Mutation " << each << " of the " << source.name << " is kept, then refused at "
                          << size->width() << " x " << size->height() << ": "
                          << file.toBase64().toStdString();
        }
        if (keptThenRefused > 5)
            break;
    }
    std::cout << count << " mutations: " << kept << " kept, " << count - kept << " refused, "
              << keptThenRefused << " kept and then refused." << std::endl;
    // A verdict that refused everything would never disagree with the decoder. Of 5000 mutations,
    // more than 250 have to be kept.
    EXPECT_GT(kept, count / 20) << "Mutations that leave a picture whole are kept.";
}

} // namespace
} // namespace corvena
