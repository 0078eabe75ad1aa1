#include "platform/display/picture_decoder.h"
#include "support/peak_memory.h"
#include "support/printers.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace corvena {
namespace {

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setText("Comment", QString(2000, u'a')); // A text chunk in a PNG, a comment in a JPEG.
    EXPECT_TRUE(writer.write(image));
    return bytes.data();
}

QImage filled(QSize size, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(Qt::darkCyan);
    return image;
}

/// The types of the PNG chunks, in order.
QStringList chunksOf(const QByteArray& png) {
    QStringList types;
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        types.append(QString::fromLatin1(png.mid(at + 4, 4)));
        at += 12 + length;
    }
    return types;
}

/// The JPEG markers before the first scan.
QList<int> markersOf(const QByteArray& jpeg) {
    QList<int> markers;
    for (qsizetype at = 2; at + 4 <= jpeg.size() && markers.value(markers.size() - 1) != 0xda;) {
        markers.append(static_cast<quint8>(jpeg[at + 1]));
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return markers;
}

QByteArray withSegment(const QByteArray& jpeg, int marker, const QByteArray& content) {
    QByteArray segment(2, '\xff');
    segment[1] = static_cast<char>(marker);
    segment += static_cast<char>((content.size() + 2) >> 8);
    segment += static_cast<char>((content.size() + 2) & 255);
    return jpeg.first(2) + segment + content + jpeg.mid(2);
}

/// The address sanitizer's allocator holds freed blocks back and keeps records of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool peaksAreTrue = false;
#else
constexpr bool peaksAreTrue = true;
#endif

TEST(PictureDecoder, OnlyWhatPixelsNeedReachesTheDecoder) {
    const QByteArray png = encoded(filled({40, 30}, QImage::Format_ARGB32), "png");
    ASSERT_THAT(chunksOf(png), Contains("zTXt"));
    const auto pngInput = decoderInput(png, {100, 100});
    ASSERT_TRUE(pngInput);
    EXPECT_THAT(chunksOf(pngInput->stream), ElementsAre("IHDR", "IDAT", "IEND"));

    // Exif, a profile and a comment go; JFIF and Adobe, which tell how to read the colours, stay.
    const QByteArray jpeg = withSegment(
        withSegment(withSegment(encoded(filled({40, 30}), "jpeg"), 0xe1, "Exif"), 0xe2, "ICC_PROFILE"), 0xee,
        QByteArray("Adobe\0\x64\0\0\0\0\x01", 12));
    ASSERT_THAT(markersOf(jpeg), IsSupersetOf({0xe1, 0xe2, 0xfe}));
    const auto jpegInput = decoderInput(jpeg, {100, 100});
    ASSERT_TRUE(jpegInput);
    const QList<int> kept = markersOf(jpegInput->stream);
    EXPECT_THAT(kept, IsSupersetOf({0xee, 0xe0, 0xdb, 0xc0, 0xc4, 0xda}));
    EXPECT_THAT(kept, testing::AllOf(Not(Contains(0xe1)), Not(Contains(0xe2)), Not(Contains(0xfe))));

    for (const auto* input : {&*pngInput, &*jpegInput}) {
        const QImage image = decodePicture(*input, {100, 100});
        EXPECT_EQ(image.size(), QSize(40, 30)) << input->format;
        const QColor seen = image.pixelColor(20, 15);
        EXPECT_LE(std::abs(seen.blue() - QColor(Qt::darkCyan).blue()), 4) << input->format; // JPEG is lossy.
    }
}

TEST(PictureDecoder, DecodeThatWouldPassTheBudgetIsNone) {
    const QByteArray baseline = encoded(filled({16, 16}), "jpeg");
    const QByteArray frame = baseline.mid(baseline.indexOf("\xff\xc0"), 19);
    QByteArray tallFrame = frame;
    tallFrame[5] = '\x10';
    tallFrame[6] = '\x01'; // 4097 lines
    const QByteArray progressive = encoded(filled({4096, 4096}), "jpeg", true);
    const QByteArray deep = encoded(filled({2896, 2896}, QImage::Format_RGBA64), "png");
    const struct {
        const char* name;
        QByteArray file;
        QSize wanted;
        bool decodes;
    } cases[] = {
        {"the largest PNG", encoded(filled({4096, 4096}), "png"), {4096, 4096}, true},
        {"a 16-bit PNG whose pixels fill the budget", deep, {2896, 2896}, true},
        {"the same, scaled, which takes a copy", deep, {100, 100}, false},
        {"a 16-bit PNG of twice the budget",
         encoded(filled({4096, 4096}, QImage::Format_RGBA64), "png"),
         {4096, 4096},
         false},
        {"a progressive JPEG, decoded small", progressive, {300, 300}, true},
        {"a progressive JPEG, with all its coefficients at full size", progressive, {4096, 4096}, false},
        {"a JPEG with a second frame header, this one beyond the budget",
         baseline.first(baseline.size() - 2) + tallFrame + "\xff\xd9",
         {100, 100},
         false},
        {"a lossless JPEG", QByteArray(baseline).replace("\xff\xc0", "\xff\xc3"), {100, 100}, false},
        {"a GIF", QByteArray("GIF89a\x10\0\x10\0\0\0\0;", 13), {100, 100}, false},
        {"a bitmap", encoded(filled({16, 16}), "bmp"), {100, 100}, false},
    };
    for (const auto& [name, file, wanted, decodes] : cases) {
        SCOPED_TRACE(name);
        const auto input = decoderInput(file, wanted);
        ASSERT_EQ(input.has_value(), decodes);
        if (!input)
            continue;
        EXPECT_LE(input->memory, decodeBudget);
        ASSERT_TRUE(forgetPeak());
        const double before = peakMiB();
        EXPECT_FALSE(decodePicture(*input, wanted).isNull());
        if (peaksAreTrue) {
            EXPECT_LT(peakMiB() - before, static_cast<double>(input->memory >> 20) + 8)
                << "It took that much.";
        }
    }
}

} // namespace
} // namespace corvena
