#include "platform/pictures/picture_decoder.h"

#include <QtEndian>

#include <png.h>
#include <zlib.h>

#include <array>

namespace corvena {
namespace {

struct Chunk {
    QByteArrayView type;
    QByteArrayView data;
};

/// The chunk at `at`, when it lies whole within the file and its CRC is right.
std::optional<Chunk> chunkAt(QByteArrayView file, qsizetype at) {
    if (file.size() - at < 12)
        return std::nullopt;
    const auto length = qFromBigEndian<quint32>(file.data() + at);
    if (length > 0x7fffffff || length > file.size() - at - 12)
        return std::nullopt;
    const QByteArrayView typeAndData = file.sliced(at + 4, 4 + length);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), 4 + length);
    if (crc != qFromBigEndian<quint32>(file.data() + at + 8 + length))
        return std::nullopt;
    const Chunk chunk{typeAndData.first(4), typeAndData.sliced(4)};
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return std::ranges::all_of(chunk.type, isLetter) ? std::optional(chunk) : std::nullopt;
}

/// The depths that each colour type allows: grey, colour, palette, grey with alpha, colour with alpha.
bool isAllowed(int colourType, int depth) {
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

std::optional<PictureShape> shapeOf(QByteArrayView header) {
    if (header.size() != 13)
        return std::nullopt;
    const QSize size(static_cast<int>(std::min(qFromBigEndian<quint32>(header.data()), 1U << 30)),
                     static_cast<int>(std::min(qFromBigEndian<quint32>(header.data() + 4), 1U << 30)));
    const int depth = static_cast<quint8>(header[8]);
    const int colourType = static_cast<quint8>(header[9]);
    const int interlace = static_cast<quint8>(header[12]);
    if (size.isEmpty() || size.width() > pictureBudget.width() || size.height() > pictureBudget.height() ||
        !isAllowed(colourType, depth) || header[10] != 0 || header[11] != 0 || interlace > 1)
        return std::nullopt;
    return PictureShape{.format = PictureFormat::Png,
                        .size = size,
                        .hasAlpha = colourType == 4 || colourType == 6, // Or a transparent colour, if any.
                        .interlaced = interlace == 1,
                        .isDeep = depth == 16};
}

/// Rows of a pass: a filter byte each and the bytes of its pixels.
qint64 rowBytes(qint64 rows, qint64 columns, int bitsPerPixel) {
    return columns > 0 ? rows * (1 + (columns * bitsPerPixel + 7) / 8) : 0;
}

/// What the image data unpack to: every row of every pass.
qint64 unpackedBytes(QByteArrayView header) {
    const qint64 width = qFromBigEndian<quint32>(header.data());
    const qint64 height = qFromBigEndian<quint32>(header.data() + 4);
    const int colourType = static_cast<quint8>(header[9]);
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const int bits = channels * static_cast<quint8>(header[8]);
    if (header[12] == 0)
        return rowBytes(height, width, bits);
    qint64 bytes = 0;
    for (int pass = 0; pass < 7; ++pass)
        bytes += rowBytes(PNG_PASS_ROWS(height, pass), PNG_PASS_COLS(width, pass), bits);
    return bytes;
}

/// Beyond its rows, what the image data may unpack to before their end: encoders write nothing there, and
/// data that go on are refused rather than unpacked for their check.
constexpr qint64 unpackedExcess = 64 << 10;

/// Unpacks the image data as they come, chunk by chunk, to find that they end, and end right: the
/// decoder stops at the last row, where a corrupt stream may not yet have shown its fault.
class ImageDataCheck {
public:
    explicit ImageDataCheck(qint64 rows) : rows_(rows) { isSetUp_ = inflateInit(&stream_) == Z_OK; }
    ~ImageDataCheck() { inflateEnd(&stream_); }
    ImageDataCheck(const ImageDataCheck&) = delete;
    ImageDataCheck& operator=(const ImageDataCheck&) = delete;

    /// The failure, if this part of the data shows one. What follows the end of the stream is passed over.
    std::optional<PictureFailure> take(QByteArrayView data) {
        if (!isSetUp_)
            return PictureFailure::Unavailable;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = static_cast<uInt>(data.size());
        while (!hasEnded_ && stream_.avail_in > 0) {
            std::array<Bytef, 16 << 10> out{};
            stream_.next_out = out.data();
            stream_.avail_out = out.size();
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (result == Z_MEM_ERROR)
                return PictureFailure::Unavailable;
            if ((result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) ||
                qint64(stream_.total_out) > rows_ + unpackedExcess)
                return PictureFailure::Corrupt;
            hasEnded_ = result == Z_STREAM_END;
        }
        return std::nullopt;
    }
    [[nodiscard]] bool isWhole() const { return hasEnded_ && qint64(stream_.total_out) >= rows_; }

private:
    z_stream stream_{};
    qint64 rows_;
    bool isSetUp_ = false;
    bool hasEnded_ = false;
};

constexpr qsizetype pngSignatureBytes = 8;

} // namespace

Verdict pngShape(QByteArrayView file, const StopFlag* stop) {
    const auto header = chunkAt(file, pngSignatureBytes);
    auto shape = header && header->type == "IHDR" ? shapeOf(header->data) : std::nullopt;
    if (!shape)
        return PictureFailure::Corrupt;
    if (const auto failure = readPngThrough(file, *shape, true, stop))
        return *failure;
    return *shape;
}

Verdict pngVerdict(QByteArrayView file, const StopFlag* stop) {
    const auto header = chunkAt(file, pngSignatureBytes);
    if (!header || header->type != "IHDR")
        return PictureFailure::Corrupt;
    auto shape = shapeOf(header->data);
    if (!shape)
        return PictureFailure::Corrupt;
    ImageDataCheck data(unpackedBytes(header->data));
    enum { BeforeData, InData, AfterData } stage = BeforeData;
    for (qsizetype at = pngSignatureBytes + 12 + header->data.size(); at < file.size();) {
        const auto chunk = chunkAt(file, at);
        if (!chunk)
            return PictureFailure::Corrupt;
        at += 12 + chunk->data.size();
        if (chunk->type == "IEND") {
            if (stage == BeforeData || !chunk->data.isEmpty() || !data.isWhole())
                return PictureFailure::Corrupt;
            // The structure and the data are whole: what remains is whatever the decoder makes of them.
            if (const auto failure = readPngThrough(file, *shape, false, stop))
                return *failure;
            return *shape;
        }
        if (chunk->type == "IDAT") {
            if (stop && stop->load(std::memory_order_relaxed))
                return PictureFailure::Unavailable;
            if (stage == AfterData)
                return PictureFailure::Corrupt; // The rows come from one run of image data.
            stage = InData;
            if (const auto failure = data.take(chunk->data))
                return *failure;
            continue;
        }
        if (stage == InData)
            stage = AfterData;
        // A second header, a palette after the rows, or a critical chunk that no decoder knows.
        const bool isCritical = chunk->type[0] >= 'A' && chunk->type[0] <= 'Z';
        if (isCritical && (chunk->type != "PLTE" || stage != BeforeData))
            return PictureFailure::Corrupt;
    }
    return PictureFailure::Corrupt; // It never reached its end.
}

} // namespace corvena
