#include "platform/display/picture_decoder.h"

#include "platform/display/picture_header.h"

#include <QBuffer>
#include <QImageReader>

namespace corvena {
namespace {

constexpr qint64 bytesPerPixel = 4;

/// Whether the decoder is asked for fewer pixels than the picture has.
bool isScaled(QSize size, QSize wanted) {
    return size.width() > wanted.width() && size.height() > wanted.height();
}

/// Copies the chunks that pixels need and drops the rest, text above all: the PNG library would unpack
/// compressed text while it reads the header. The one IHDR kept is the one checked.
std::optional<DecoderInput> pngInput(QByteArrayView file, QSize wanted) {
    const auto header = readPictureHeader(file);
    if (!header || !isWithinBudget(header->size) || file.size() < 33 || bigEndianAt(file, 8, 4) != 13)
        return std::nullopt;
    const auto depth = static_cast<quint8>(file[24]);
    const auto colour = static_cast<quint8>(file[25]);
    if (!QList<quint8>{1, 2, 4, 8, 16}.contains(depth) || !QList<quint8>{0, 2, 3, 4, 6}.contains(colour))
        return std::nullopt;
    // Eight bits a channel are scaled line by line as they are read; sixteen come out as eight bytes a
    // pixel, and a copy of all of them is made before they are scaled.
    const QSize size = header->size;
    const qint64 copies = depth < 16 ? 1 : isScaled(size, wanted) ? 4 : 2;
    const qint64 memory = qint64(size.width()) * size.height() * bytesPerPixel * copies;
    if (memory > decodeBudget)
        return std::nullopt;

    QByteArray stream = pngSignature.toByteArray();
    stream.append(file.sliced(8, 25));
    for (qsizetype at = 33; at + 12 <= file.size();) {
        const qint64 length = bigEndianAt(file, at, 4);
        if (length > file.size() - at - 12)
            break;
        const QByteArrayView type = file.sliced(at + 4, 4);
        if (type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND")
            stream.append(file.sliced(at, 12 + length));
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    return DecoderInput{"png", header->size, std::move(stream), memory};
}

/// What a JPEG frame header says, and what the decoder holds for its coefficients when it has to keep
/// those of the whole frame: when the frame is progressive, or its scans carry a component each.
struct JpegFrame {
    QSize size;
    int components = 0;
    qint64 coefficientBytes = 0;
};

std::optional<JpegFrame> frameOf(QByteArrayView segment) {
    if (segment.size() < 10)
        return std::nullopt;
    const QSize size(static_cast<int>(bigEndianAt(segment, 7, 2)),
                     static_cast<int>(bigEndianAt(segment, 5, 2)));
    const int components = static_cast<quint8>(segment[9]);
    if (!isWithinBudget(size) || (components != 1 && components != 3 && components != 4) ||
        segment.size() < 10 + 3 * components)
        return std::nullopt;
    int widest = 1;
    int tallest = 1;
    for (int each = 0; each < components; ++each) {
        const auto factors = static_cast<quint8>(segment[11 + 3 * each]);
        widest = std::max(widest, factors >> 4);
        tallest = std::max(tallest, factors & 15);
    }
    qint64 coefficients = 0;
    for (int each = 0; each < components; ++each) {
        const auto factors = static_cast<quint8>(segment[11 + 3 * each]);
        const int across = std::max(factors >> 4, 1);
        const int down = std::max(factors & 15, 1);
        const auto blocks = [](qint64 pixels, int factor, int largest) {
            const qint64 blockPixels = qint64{8} * largest;
            const qint64 inBlocks = (pixels * factor + blockPixels - 1) / blockPixels;
            return (inBlocks + factor - 1) / factor * factor;
        };
        coefficients += blocks(size.width(), across, widest) * blocks(size.height(), down, tallest) * 64 * 2;
    }
    return JpegFrame{size, components, coefficients};
}

/// The decoder scales by a power of two up to eight, to no less than asked.
qint64 jpegOutputBytes(QSize size, QSize wanted) {
    int scale = 1;
    if (isScaled(size, wanted))
        while (scale < 8 && size.width() / (scale * 2) >= wanted.width() &&
               size.height() / (scale * 2) >= wanted.height())
            scale *= 2;
    return qint64((size.width() + scale - 1) / scale) * ((size.height() + scale - 1) / scale) * bytesPerPixel;
}

/// Copies the segments that pixels need: tables, the frame and its scans. Of the application segments
/// only JFIF (APP0) and Adobe (APP14) stay, since they tell the colours apart; comments go.
std::optional<DecoderInput> jpegInput(QByteArrayView file, QSize wanted) {
    QByteArray stream("\xff\xd8");
    std::optional<JpegFrame> frame;
    bool wholeFrameBuffered = false;
    qsizetype at = 2;
    while (at + 2 <= file.size()) {
        if (static_cast<quint8>(file[at]) != 0xff)
            return std::nullopt;
        const auto marker = static_cast<quint8>(file[at + 1]);
        if (marker == 0xff || isStandaloneMarker(marker)) {
            at += marker == 0xff ? 1 : 2;
            continue;
        }
        if (marker == 0xd9) {
            stream.append("\xff\xd9");
            break;
        }
        if (at + 4 > file.size())
            break;
        const qsizetype end = at + 2 + bigEndianAt(file, at + 2, 2);
        if (end > file.size())
            break;
        const QByteArrayView segment = file.sliced(at, end - at);
        if (isFrameMarker(marker)) {
            // Only baseline, extended and progressive frames with Huffman codes, and only one of them.
            if (marker > 0xc2 || frame || !(frame = frameOf(segment)))
                return std::nullopt;
            wholeFrameBuffered = marker == 0xc2;
            stream.append(segment);
        } else if (marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker == 0xe0 || marker == 0xee) {
            stream.append(segment);
        } else if (marker == 0xda) {
            if (!frame || segment.size() < 5)
                return std::nullopt;
            // A scan of fewer components than the frame means the decoder keeps all of it until the end.
            wholeFrameBuffered |= static_cast<quint8>(segment[4]) < frame->components;
            // The coded data runs to the next marker other than a restart; a stuffed 0xff is followed by 0.
            qsizetype next = end;
            while (next + 1 < file.size() &&
                   !(static_cast<quint8>(file[next]) == 0xff && static_cast<quint8>(file[next + 1]) != 0 &&
                     (static_cast<quint8>(file[next + 1]) & 0xf8) != 0xd0))
                ++next;
            if (next + 1 >= file.size())
                next = file.size();
            stream.append(file.sliced(at, next - at));
            at = next;
            continue;
        }
        at = end;
    }
    if (!frame)
        return std::nullopt;
    const qint64 memory =
        jpegOutputBytes(frame->size, wanted) + (wholeFrameBuffered ? frame->coefficientBytes : 0);
    if (memory > decodeBudget)
        return std::nullopt;
    return DecoderInput{"jpeg", frame->size, std::move(stream), memory};
}

} // namespace

std::optional<DecoderInput> decoderInput(QByteArrayView file, QSize wanted) {
    const auto header = readPictureHeader(file);
    if (!header)
        return std::nullopt;
    return qstrcmp(header->format, "png") == 0 ? pngInput(file, wanted) : jpegInput(file, wanted);
}

QImage decodePicture(const DecoderInput& input, QSize wanted) {
    QBuffer buffer;
    buffer.setData(input.stream);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, input.format);
    reader.setAutoDetectImageFormat(false);
    // The decoder's own guard, for any allocation that our reading of the header has missed.
    reader.setAllocationLimit(static_cast<int>(decodeBudget >> 20));
    if (isScaled(input.size, wanted))
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

} // namespace corvena
