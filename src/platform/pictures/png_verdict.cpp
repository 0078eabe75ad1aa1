#include "platform/pictures/picture_verdict.h"

#include <QtEndian>

#include <zlib.h>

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
                        .hasAlpha = colourType == 4 || colourType == 6,
                        .interlaced = interlace == 1,
                        .isDeep = depth == 16};
}

} // namespace

std::optional<PictureShape> judgePng(QByteArrayView file) {
    constexpr qsizetype afterSignature = 8;
    const auto header = chunkAt(file, afterSignature);
    if (!header || header->type != "IHDR")
        return std::nullopt;
    auto shape = shapeOf(header->data);
    if (!shape)
        return std::nullopt;
    const int colourType = static_cast<quint8>(header->data[9]);
    qsizetype paletteEntries = 0;
    enum { BeforeData, InData, AfterData } stage = BeforeData;
    for (qsizetype at = afterSignature + 12 + header->data.size(); at < file.size();) {
        const auto chunk = chunkAt(file, at);
        if (!chunk)
            return std::nullopt;
        at += 12 + chunk->data.size();
        if (chunk->type == "IEND")
            return stage != BeforeData && chunk->data.isEmpty() && (colourType != 3 || paletteEntries > 0)
                       ? shape
                       : std::nullopt;
        if (chunk->type == "IDAT") {
            if (stage == AfterData)
                return std::nullopt;
            stage = InData;
            continue;
        }
        if (stage == InData)
            stage = AfterData;
        if (chunk->type == "PLTE") {
            paletteEntries = chunk->data.size() / 3;
            if (stage != BeforeData || colourType == 0 || colourType == 4 || chunk->data.size() % 3 != 0 ||
                paletteEntries < 1 || paletteEntries > 256)
                return std::nullopt;
        } else if (chunk->type == "tRNS") {
            const qsizetype expected = colourType == 0 ? 2 : colourType == 2 ? 6 : paletteEntries;
            if (stage != BeforeData || colourType == 4 || colourType == 6 ||
                (colourType == 3 ? chunk->data.size() > expected : chunk->data.size() != expected))
                return std::nullopt;
            shape->hasAlpha = true;
        } else if (chunk->type == "IHDR" || (chunk->type[0] >= 'A' && chunk->type[0] <= 'Z')) {
            return std::nullopt; // A second header, or a critical chunk that no decoder knows.
        }
    }
    return std::nullopt; // It never reached its end.
}

} // namespace corvena
