/*
 * Gives picture tests a plain reference for shrinking and two ways to compare results. boxShrunk
 * averages whole boxes of source pixels, differenceOf demands equality and reports the first pixel
 * that differs, and psnrOf measures how close two pictures are. The comparisons read pixels as
 * 32-bit values, so their pictures must be in such a format.
 */
#include "support/picture_checks.h"

#include <cmath>
#include <limits>

namespace corvena {

QImage boxShrunk(const QImage& picture, QSize to) {
    const bool hasAlpha = picture.hasAlphaChannel();
    // Premultiplied, so that a pixel weighs in the colour average by its alpha and a clear one
    // adds no colour.
    const QImage from =
        picture.convertToFormat(hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QImage shrunk(to, from.format());
    // The first source column or row of each box: the least `x` with `x * to / from` at least `at`.
    const auto startOf = [](int at, int source, int made) {
        // Rounds up, so shrinking 5 columns to 2 starts the boxes at 0 and 3 and ends at 5. Each
        // box ends where the next starts, so every source pixel is counted once. `to` must not
        // exceed the source: 2 columns made 3 would leave a box empty, and its count of 0 would be
        // divided by.
        return static_cast<int>((qint64(at) * source + made - 1) / made);
    };
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x) {
            qint64 sums[4] = {};
            qint64 count = 0;
            for (int row = startOf(y, from.height(), to.height());
                 row < startOf(y + 1, from.height(), to.height()); ++row)
                for (int column = startOf(x, from.width(), to.width());
                     column < startOf(x + 1, from.width(), to.width()); ++column) {
                    const QRgb pixel = reinterpret_cast<const QRgb*>(from.constScanLine(row))[column];
                    sums[0] += qRed(pixel);
                    sums[1] += qGreen(pixel);
                    sums[2] += qBlue(pixel);
                    sums[3] += qAlpha(pixel);
                    ++count;
                }
            const auto average = [&](int channel) {
                // Rounds to the nearest, halves up: a sum of 5 over 2 pixels gives (10 + 2) / 4 =
                // 3.
                return static_cast<int>((2 * sums[channel] + count) / (2 * count));
            };
            reinterpret_cast<QRgb*>(shrunk.scanLine(y))[x] =
                qRgba(average(0), average(1), average(2), hasAlpha ? average(3) : 255);
        }
    return shrunk;
}

std::string differenceOf(const QImage& made, const QImage& expected) {
    // Checked first, since the loop below takes its bounds from `made` alone and compares raw
    // values.
    if (made.size() != expected.size() || made.format() != expected.format())
        return QString("%1x%2 of format %3 where %4x%5 of format %6 was expected")
            .arg(made.width())
            .arg(made.height())
            .arg(made.format())
            .arg(expected.width())
            .arg(expected.height())
            .arg(expected.format())
            .toStdString();
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x) {
            const QRgb one = reinterpret_cast<const QRgb*>(made.constScanLine(y))[x];
            const QRgb other = reinterpret_cast<const QRgb*>(expected.constScanLine(y))[x];
            if (one != other)
                return QString("%1 at (%2, %3) where %4 was expected")
                    .arg(one, 8, 16, QChar('0'))
                    .arg(x)
                    .arg(y)
                    .arg(other, 8, 16, QChar('0'))
                    .toStdString();
        }
    // Empty means equal.
    return {};
}

double psnrOf(const QImage& first, const QImage& second) {
    double squares = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb one = reinterpret_cast<const QRgb*>(first.constScanLine(y))[x];
            const QRgb other = reinterpret_cast<const QRgb*>(second.constScanLine(y))[x];
            // Blue, green and red; alpha is left out. `second` must be at least as large as
            // `first`, whose size sets the loop.
            for (const int shift : {0, 8, 16}) {
                const double difference = int(one >> shift & 255) - int(other >> shift & 255);
                squares += difference * difference;
            }
        }
    // Equal pictures would divide by zero below; infinity passes any lower bound a test sets.
    if (squares == 0)
        return std::numeric_limits<double>::infinity();
    const double mean = squares / (3.0 * first.width() * first.height());
    // In decibels: with every channel off by one the mean is 1, and the result about 48.1.
    return 10 * std::log10(255.0 * 255.0 / mean);
}

} // namespace corvena
