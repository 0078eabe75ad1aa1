#include "platform/pictures/picture_decoder.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

namespace corvena {
namespace {

// Two colours whose channels all differ, so that a swapped, inverted or lost channel shows in each.
constexpr QRgb ochre = qRgb(200, 120, 40);
constexpr QRgb sky = qRgb(30, 160, 220);

QRgb withAlpha(QRgb colour, int alpha) {
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha);
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int value : values)
        out += static_cast<char>(value);
    return out;
}

/// Samples of sixteen bits, each the eight-bit value in both bytes, so that they come back as it.
QByteArray deep(std::initializer_list<int> values) {
    QByteArray out;
    for (const int value : values)
        out += bytes({value, value});
    return out;
}

/// Two rows of a 4 x 2 picture whose left half is `left` and right half `right`, each a pixel's samples.
QByteArray halves(const QByteArray& left, const QByteArray& right) {
    const QByteArray row = '\0' + left + left + right + right;
    return row + row;
}

QByteArray rgb(QRgb colour) {
    return bytes({qRed(colour), qGreen(colour), qBlue(colour)});
}

struct Drawn {
    std::string name;
    QByteArray file;
    QRgb left; ///< What the left half of the picture shows, alpha included; the right half shows `right`.
    QRgb right;
    int tolerance; ///< In each channel: what a JPEG's coding may change.
};

std::vector<Drawn> picturesOfTwoHalves() {
    const QSize png(4, 2);
    const QByteArray palette = pngChunk("PLTE", rgb(ochre) + rgb(sky));
    const int ink = 204; // Black, as print colours store it: a fifth of full ink.
    const QRgb inked = qRgb(200 * ink / 255, 120 * ink / 255, 40 * ink / 255);
    const QSize jpeg(48, 16); // Several units of every sampling, so that restarts come between them.
    const std::array<int, 4> ochreSamples{200, 120, 40, ink};
    return {
        {"a PNG of colour and alpha",
         pngOfRows(png, {.colourType = 6}, halves(rgb(ochre) + bytes({128}), rgb(sky) + bytes({255}))),
         withAlpha(ochre, 128), sky, 0},
        {"a PNG of colour and alpha, 16 bits",
         pngOfRows(png, {.colourType = 6, .depth = 16},
                   halves(deep({200, 120, 40, 128}), deep({30, 160, 220, 255}))),
         withAlpha(ochre, 128), sky, 0},
        {"a PNG of grey and alpha",
         pngOfRows(png, {.colourType = 4}, halves(bytes({90, 128}), bytes({200, 255}))),
         qRgba(90, 90, 90, 128), qRgb(200, 200, 200), 0},
        {"a PNG of colour, its left one transparent",
         pngOfRows(png, {.colourType = 2}, halves(rgb(ochre), rgb(sky)),
                   pngChunk("tRNS", bytes({0, 200, 0, 120, 0, 40}))),
         0, sky, 0},
        {"a PNG of colour, 16 bits, its left one transparent",
         pngOfRows(png, {.colourType = 2, .depth = 16}, halves(deep({200, 120, 40}), deep({30, 160, 220})),
                   pngChunk("tRNS", deep({200, 120, 40}))),
         0, sky, 0},
        {"a PNG of grey, its left one transparent",
         pngOfRows(png, {.colourType = 0}, halves(bytes({90}), bytes({200})),
                   pngChunk("tRNS", bytes({0, 90}))),
         0, qRgb(200, 200, 200), 0},
        {"a PNG of a palette, its first entry half transparent",
         pngOfRows(png, {.colourType = 3}, halves(bytes({0}), bytes({1})),
                   palette + pngChunk("tRNS", bytes({128}))),
         withAlpha(ochre, 128), sky, 0},
        {"a colour JPEG", jpegFile(jpeg, {.samples = ochreSamples}), ochre, ochre, 6},
        {"a colour JPEG with a restart after every unit",
         jpegFile(jpeg, {.sampling = 1, .restartInterval = 1, .samples = ochreSamples}), ochre, ochre, 6},
        {"a progressive colour JPEG with restarts",
         jpegFile(jpeg, {.progressive = true, .restartInterval = 1, .samples = ochreSamples}), ochre, ochre,
         6},
        {"a JPEG of print colours", jpegFile(jpeg, {.components = 4, .samples = ochreSamples}), inked, inked,
         6},
    };
}

/// What the first pixel that differs from its half's colour shows, both premultiplied as a picture with
/// transparency holds them; nothing when none differs.
std::optional<std::string> firstWrongPixel(const QImage& drawn, const Drawn& expected) {
    const QImage pixels = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb colour = qPremultiply(x < pixels.width() / 2 ? expected.left : expected.right);
            const auto near = [&](int (*channel)(QRgb)) {
                return std::abs(channel(row[x]) - channel(colour)) <= expected.tolerance;
            };
            if (!near(qRed) || !near(qGreen) || !near(qBlue) || qAlpha(row[x]) != qAlpha(colour))
                return QStringLiteral("(%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(row[x], 8, 16, QChar('0'))
                    .arg(colour, 8, 16, QChar('0'))
                    .toStdString();
        }
    }
    return std::nullopt;
}

void expectDrawnAsItIs(const Drawn& picture) {
    const auto shape = judgePicture(picture.file);
    ASSERT_TRUE(shape) << "It is a whole picture.";
    // At its own size, and at half, where each pixel made is the average of four that are alike.
    for (const QSize wanted : {shape->size, shape->size / 2}) {
        const QImage drawn = decodedImage(decodePicture(picture.file, *shape, wanted));
        ASSERT_EQ(drawn.size(), wanted);
        if (const auto wrong = firstWrongPixel(drawn, picture))
            ADD_FAILURE() << "At " << wanted.width() << " x " << wanted.height() << ", pixel " << *wrong;
    }
}

TEST(PictureDecoder, DrawsEveryChannelAndEveryTransparencyAsTheFileHoldsThem) {
    for (const Drawn& picture : picturesOfTwoHalves()) {
        SCOPED_TRACE(picture.name);
        expectDrawnAsItIs(picture);
    }
}

} // namespace
} // namespace corvena
