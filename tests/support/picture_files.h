#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace corvena {

/// The colour that the test pictures have at each pixel: smooth, so that they pack fast and survive JPEG.
[[nodiscard]] QColor testColourAt(int x, int y);

struct PngKind {
    int colourType = 2; ///< 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha.
    int depth = 8;
    bool interlaced = false;
};

/// A PNG of `testColourAt`, with a palette of 256 of its colours when it has one.
[[nodiscard]] QByteArray pngFile(QSize size, PngKind kind = {});

struct JpegKind {
    int components = 3; ///< 1 grey, 3 colour, 4 print colours.
    bool progressive = false;
    int sampling = 2; ///< Of the first component, across and down; the others have one.
};

[[nodiscard]] QByteArray jpegFile(QSize size, JpegKind kind = {});

} // namespace corvena
