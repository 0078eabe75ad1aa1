#include "platform/pictures/picture_shrinker.h"

#include <QRgb>

namespace corvena {
namespace {

int scaled(int at, int from, int to) {
    return static_cast<int>(qint64(at) * to / from);
}

/// The first source row or column that falls on `at` of `to`.
int firstOf(int at, int from, int to) {
    return static_cast<int>((qint64(at) * from + to - 1) / to);
}

} // namespace

PictureShrinker::PictureShrinker(QSize from, QSize to, bool hasAlpha, bool inPasses)
    : from_(from), to_(to), hasAlpha_(hasAlpha), inPasses_(inPasses),
      image_(to, hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32) {
    if (from == to || image_.isNull())
        return;
    columnOf_.resize(static_cast<size_t>(from.width()));
    for (int x = 0; x < from.width(); ++x)
        columnOf_[static_cast<size_t>(x)] = scaled(x, from.width(), to.width());
    widths_.assign(static_cast<size_t>(to.width()), 0);
    for (const int column : columnOf_)
        ++widths_[static_cast<size_t>(column)];
    sums_.assign(
        size_t(4) * static_cast<size_t>(to.width()) * static_cast<size_t>(inPasses ? to.height() : 1), 0);
}

qint64 PictureShrinker::cost(QSize from, QSize to, bool inPasses) {
    const qint64 picture = qint64(to.width()) * to.height() * 4;
    if (from == to)
        return picture;
    const qint64 sums = qint64(to.width()) * 16 * (inPasses ? to.height() : 1);
    return picture + sums + qint64(from.width()) * 4 + qint64(to.width()) * 4;
}

void PictureShrinker::add(int y, const quint32* pixels, int count, int first, int step) {
    if (image_.isNull() || y < 0 || y >= from_.height())
        return;
    if (from_ == to_) {
        auto* row = reinterpret_cast<quint32*>(image_.scanLine(y));
        for (int each = 0; each < count; ++each)
            row[first + each * step] = hasAlpha_ ? qPremultiply(pixels[each]) : pixels[each];
        return;
    }
    const int outputRow = scaled(y, from_.height(), to_.height());
    if (!inPasses_ && outputRow != sumsRow_) {
        if (sumsRow_ >= 0)
            flush(sumsRow_, 0);
        sumsRow_ = outputRow;
    }
    quint32* sums = sums_.data() + size_t(4) * static_cast<size_t>(to_.width()) *
                                       static_cast<size_t>(inPasses_ ? outputRow : 0);
    for (int each = 0; each < count; ++each) {
        const QRgb pixel = hasAlpha_ ? qPremultiply(pixels[each]) : pixels[each];
        const int column = first + each * step;
        quint32* sum = sums + size_t(4) * static_cast<size_t>(columnOf_[static_cast<size_t>(column)]);
        sum[0] += qBlue(pixel);
        sum[1] += qGreen(pixel);
        sum[2] += qRed(pixel);
        sum[3] += qAlpha(pixel);
    }
}

/// Divides the sums of one row made by how many source pixels fell on each, and starts them again.
void PictureShrinker::flush(int outputRow, int sumsRow) {
    const int height = firstOf(outputRow + 1, from_.height(), to_.height()) -
                       firstOf(outputRow, from_.height(), to_.height());
    quint32* sums =
        sums_.data() + size_t(4) * static_cast<size_t>(to_.width()) * static_cast<size_t>(sumsRow);
    auto* row = reinterpret_cast<quint32*>(image_.scanLine(outputRow));
    for (int x = 0; x < to_.width(); ++x) {
        quint32* sum = sums + size_t(4) * static_cast<size_t>(x);
        const quint32 count = static_cast<quint32>(widths_[static_cast<size_t>(x)] * std::max(height, 1));
        const auto average = [&](int channel) {
            return static_cast<int>((sum[channel] + count / 2) / count);
        };
        row[x] = qRgba(average(2), average(1), average(0), hasAlpha_ ? average(3) : 255);
        std::fill_n(sum, 4, 0);
    }
}

QImage PictureShrinker::take() {
    if (from_ != to_ && !image_.isNull()) {
        if (inPasses_)
            for (int row = 0; row < to_.height(); ++row)
                flush(row, row);
        else if (sumsRow_ >= 0)
            flush(std::exchange(sumsRow_, -1), 0);
    }
    return std::move(image_);
}

} // namespace corvena
