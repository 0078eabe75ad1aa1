#pragma once

#include <QtGlobal>

#include <png.h>

#include <array>

namespace corvena {

/// The colour of each index of a palette picture, 32-bit as QImage holds it: a row of indices becomes
/// pixels through one look-up each.
class PngPalette {
public:
    /// Of the palette and transparency that the decoder has read; an index past them is opaque black.
    PngPalette(png_const_structrp png, png_inforp info);

    /// With alpha as it is stored, or premultiplied, as the picture made holds it.
    void expand(const png_byte* indices, int count, quint32* pixels, bool premultiplied) const;

private:
    std::array<quint32, 256> colours_{};
    std::array<quint32, 256> premultiplied_{};
};

} // namespace corvena
