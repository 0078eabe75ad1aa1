#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

#include <array>
#include <functional>
#include <optional>

namespace corvena {

/// The colour that the test pictures have at each pixel: smooth, so that they pack fast and survive JPEG.
[[nodiscard]] inline QRgb testColourAt(int x, int y) {
    return qRgb((x / 8) & 255, (y / 8) & 255, ((x + y) / 16) & 255);
}

/// What a test picture holds at each pixel.
using ColourAt = std::function<QRgb(int x, int y)>;

struct PngKind {
    int colourType = 2; ///< 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha.
    int depth = 8;
    bool interlaced = false;
    int compression = 1; ///< Of zlib: 0 stores the rows as they are.
};

/// A PNG of `testColourAt`, its alpha falling across each 128 columns; a palette one of colours spread
/// evenly from red to green, its indices running along the diagonals.
[[nodiscard]] QByteArray pngFile(QSize size, PngKind kind = {});
/// A PNG of `colourAt`: a palette one takes each pixel's red as its index, at the depth of the kind.
[[nodiscard]] QByteArray pngFile(QSize size, PngKind kind, const ColourAt& colourAt);
/// A PNG of those rows, each its filter byte and its samples as the kind packs them, in one chunk of image
/// data; `chunks` come between the header and the data.
[[nodiscard]] QByteArray pngOfRows(QSize size, PngKind kind, const QByteArray& rows,
                                   const QByteArray& chunks = {});

struct JpegKind {
    int components = 3; ///< 1 grey, 3 colour, 4 print colours.
    bool progressive = false;
    int sampling = 2;        ///< Of the first component, across and down; the others have one.
    int restartInterval = 0; ///< Units between restart markers; none when 0.
    /// Each component coded in scans of its own: one, or when progressive, one of its DC and one of the rest.
    bool scanPerComponent = false;
    /// What every pixel stores in place of the test colour: red, green and blue, grey, or the four inks as
    /// files of print colours keep them, inverted.
    std::optional<std::array<int, 4>> samples;
};

/// A JPEG of `colourAt`, `testColourAt` unless another is given.
[[nodiscard]] QByteArray jpegFile(QSize size, JpegKind kind = {}, const ColourAt& colourAt = testColourAt);

/// A PNG chunk of that type, its length and CRC right.
[[nodiscard]] QByteArray pngChunk(const QByteArray& type, const QByteArray& data);
/// Where the chunk after the header begins.
inline constexpr qsizetype afterPngHeader = 33;
/// The same PNG with other image data, in chunks of at most 32 KiB.
[[nodiscard]] QByteArray withPngData(const QByteArray& png, const QByteArray& data);
/// A zlib stream, not ended, of `bytes` zeros, then of `mebibytes` more in blocks of their own.
[[nodiscard]] QByteArray zerosUnended(qsizetype bytes, int mebibytes);
/// A 16 x 16 black PNG whose image data go on to unpack to `gibibytes` more, in a file of 1 MB for each.
[[nodiscard]] QByteArray pngThatSwells(int gibibytes);
/// The JPEG with its shortest scan repeated at its end until it has `scans`.
[[nodiscard]] QByteArray jpegWithScans(const QByteArray& jpeg, int scans);
/// The JPEG without the scans that code the component of that id.
[[nodiscard]] QByteArray jpegWithoutScansOf(const QByteArray& jpeg, int component);

/// A file split where each segment of a JPEG or chunk of a PNG begins; a JPEG's coded data stay with the
/// header of their scan. Joined again, the parts are the file.
[[nodiscard]] QList<QByteArray> partsOf(const QByteArray& file);

} // namespace corvena
