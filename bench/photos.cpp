/*
 * Paints pictures with the uneven detail of a photo and works out the scale at which libjpeg would
 * decode one for a wanted size. Neither keeps any state, so the same size gives the same pixels
 * each time and runs can be compared.
 */
#include "photos.h"

#include <QRgb>

#include <algorithm>

namespace corvena::bench {
namespace {

quint32 hashOf(quint32 x, quint32 y) {
    quint32 h = x * 0x9e3779b1U ^ y * 0x85ebca77U;
    h ^= h >> 15;
    h *= 0x2c1b3c6dU;
    h ^= h >> 12;
    return h;
}

/// Noise that changes smoothly over `cell` pixels, from 0 to 255.
int valueNoise(int x, int y, int cell, quint32 seed) {
    const int cx = x / cell;
    const int cy = y / cell;
    const int fx = x % cell;
    const int fy = y % cell;
    // The seed is added to the column, so layers with different seeds read the same field of noise
    // at shifted places.
    const auto at = [&](int i, int j) {
        return static_cast<int>(hashOf(static_cast<quint32>(i) + seed, static_cast<quint32>(j)) & 255);
    };
    const int top = at(cx, cy) * (cell - fx) + at(cx + 1, cy) * fx;
    const int bottom = at(cx, cy + 1) * (cell - fx) + at(cx + 1, cy + 1) * fx;
    return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

} // namespace

QImage photoLike(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Large and middling cells make the light, small cells and a grain of 0 to 24 the
            // detail.
            const int light = valueNoise(x, y, 256, 1) / 2 + valueNoise(x, y, 48, 2) / 4;
            const int detail = valueNoise(x, y, 6, 3) / 6 + static_cast<int>(hashOf(x, y) % 25);
            const int tint = valueNoise(x, y, 96, 4) / 4;
            const auto channel = [](int value) { return std::clamp(value, 0, 255); };
            // Tint warms or cools: at 34 red and blue both gain 14, above that red leads, below it
            // blue.
            row[x] = qRgb(channel(light + detail + tint - 20), channel(light + detail - 10),
                          channel(light + detail + 48 - tint));
        }
    }
    return image;
}

int eighthsReaching(QSize size, QSize wanted) {
    // For 1080 by 810 out of 2048 by 1536, four eighths give a width of 1024, so five are needed.
    for (int eighths = 1; eighths < 8; ++eighths)
        if ((size.width() * eighths + 7) / 8 >= wanted.width() &&
            (size.height() * eighths + 7) / 8 >= wanted.height())
            return eighths;
    return 8;
}

} // namespace corvena::bench
