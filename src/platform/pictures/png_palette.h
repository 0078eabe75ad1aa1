#pragma once

#include <QtGlobal>

#include <png.h>

#include <array>

namespace corvena {

/// The colour of each index of a palette picture, 32-bit as QImage holds it, alpha not yet premultiplied:
/// a row of indices becomes pixels through one look-up each.
class PngPalette {
public:
    /// Of the palette and transparency that the decoder has read; an index past them is opaque black.
    PngPalette(png_const_structrp png, png_inforp info);

    void expand(const png_byte* indices, int count, quint32* pixels) const;

private:
    std::array<quint32, 256> colours_{};
};

} // namespace corvena
