/*
 * Turns a decoder's palette and transparency into two tables of 256 colours, one with alpha as
 * stored and one premultiplied, so that a row of indices expands by look-up alone.
 */
#include "platform/pictures/png_palette.h"

#include <QRgb>

#include <algorithm>

namespace corvena {

PngPalette::PngPalette(png_const_structrp png, png_inforp info) {
    // A byte can't index past 256 entries, so `expand` needs no bounds check, even for a short
    // palette.
    colours_.fill(qRgb(0, 0, 0));
    png_colorp palette = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &palette, &count);
    png_bytep alphas = nullptr;
    int transparent = 0;
    png_get_tRNS(png, info, &alphas, &transparent, nullptr);
    // With 4 colours and 2 alphas, entries 2 and 3 get alpha 255.
    for (int index = 0; index < std::min(count, static_cast<int>(colours_.size())); ++index)
        colours_[static_cast<size_t>(index)] =
            qRgba(palette[index].red, palette[index].green, palette[index].blue,
                  index < transparent ? alphas[index] : 255);
    std::ranges::transform(colours_, premultiplied_.begin(), qPremultiply);
}

void PngPalette::expand(const png_byte* indices, int count, quint32* pixels, bool premultiplied) const {
    const auto& colours = premultiplied ? premultiplied_ : colours_;
    for (int each = 0; each < count; ++each)
        pixels[each] = colours[indices[each]];
}

} // namespace corvena
