#pragma once

#include <QImage>

#include <string>

namespace corvena {

/// The picture made `to` pixels the plain way: each pixel the average of the box of source pixels that falls
/// on it, rounded to the nearest, of premultiplied colours where there is alpha. Column `x` of `from` falls
/// on column `x * to / from`, and rows the same.
[[nodiscard]] QImage boxShrunk(const QImage& picture, QSize to);

/// Where two pictures first differ, and how, for a failure's message; empty when they are equal.
[[nodiscard]] std::string differenceOf(const QImage& made, const QImage& expected);

/// How far two pictures of one size are apart, in decibels of peak signal to noise; infinite when equal.
[[nodiscard]] double psnrOf(const QImage& first, const QImage& second);

} // namespace corvena
