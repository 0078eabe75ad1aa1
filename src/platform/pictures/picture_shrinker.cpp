#include "platform/pictures/picture_shrinker.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace corvena {
namespace {

int scaled(int at, int from, int to) {
    return static_cast<int>(qint64(at) * to / from);
}

/// The first source row or column that falls on `at` of `to`.
int firstOf(int at, int from, int to) {
    return static_cast<int>((qint64(at) * from + to - 1) / to);
}

/// The most pixels whose sums of a channel of eight bits fit in 16 bits, and whose averages `averageOf`
/// finds exactly.
constexpr int laneCount = 256;

/// The four channels of a pixel spread to 16 bits each, blue, red, green and alpha from the lowest, so
/// that up to `laneCount` pixels are summed in one addition each.
quint64 spread(quint32 pixel) {
    return (pixel & 0x00ff00ffU) | quint64(pixel & 0xff00ff00U) << 24;
}

/// Blue, green, red and alpha, from sums spread as `spread` makes them.
std::array<quint32, 4> channelsOf(quint64 lanes) {
    return {static_cast<quint32>(lanes & 0xffff), static_cast<quint32>(lanes >> 32 & 0xffff),
            static_cast<quint32>(lanes >> 16 & 0xffff), static_cast<quint32>(lanes >> 48)};
}

/// Dividing by a count of at most `laneCount` is multiplying by its reciprocal, rounded up, and shifting
/// down: for every sum of so many pixels, and half the count added to round, that is the quotient, exactly,
/// and the product stays under 32 bits, so that two channels share each multiplication.
constexpr int reciprocalShift = 24;
constexpr auto reciprocals = [] {
    std::array<quint64, laneCount + 1> all{};
    for (quint64 count = 1; count <= laneCount; ++count)
        all[count] = ((quint64{1} << reciprocalShift) + count - 1) / count;
    return all;
}();

/// The pixel whose channels are the rounded averages of the sums in `lanes`, each of `count` pixels.
quint32 averageOf(quint64 lanes, quint32 count) {
    constexpr quint64 eachHalf = 0x1'0000'0001;
    const quint64 half = count / 2 * eachHalf;
    const quint64 reciprocal = reciprocals[count];
    const quint64 blueRed =
        (((lanes & 0xffff) | (lanes & 0xffff'0000) << 16) + half) * reciprocal >> reciprocalShift;
    const quint64 greenAlpha =
        (((lanes >> 32 & 0xffff) | (lanes >> 48) << 32) + half) * reciprocal >> reciprocalShift;
    return static_cast<quint32>((blueRed & 0xff) | (greenAlpha & 0xff) << 8 | (blueRed >> 32 & 0xff) << 16 |
                                (greenAlpha >> 32 & 0xff) << 24);
}

/// The same for a count of two to the power `shift`, all four lanes at once: half the count added, the
/// lanes shifted down, and each masked from the bits that the next one shifted into it.
quint32 averageByShift(quint64 lanes, int shift) {
    constexpr quint64 eachLane = 0x0001'0001'0001'0001;
    const quint64 averages = (lanes + (quint64{1} << shift >> 1) * eachLane) >> shift & 0x00ff'00ff'00ff'00ff;
    return static_cast<quint32>((averages & 0x00ff'00ff) | (averages >> 24 & 0xff00'ff00));
}

/// Whether the largest box is small enough for its sums to share a word.
bool sharesLanes(QSize from, QSize to) {
    const auto largest = [](int source, int made) { return (source + made - 1) / std::max(made, 1); };
    return qint64{largest(from.width(), to.width())} * largest(from.height(), to.height()) <= laneCount;
}

} // namespace

PictureShrinker::PictureShrinker(QSize from, QSize to, bool hasAlpha, bool inPasses)
    : from_(from), to_(to), hasAlpha_(hasAlpha), inPasses_(inPasses), inLanes_(sharesLanes(from, to)),
      image_(to, hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32) {
    if (from == to || image_.isNull())
        return;
    columnOf_.resize(static_cast<size_t>(from.width()));
    for (int x = 0; x < from.width(); ++x)
        columnOf_[static_cast<size_t>(x)] = scaled(x, from.width(), to.width());
    widths_.assign(static_cast<size_t>(to.width()), 0);
    for (const int column : columnOf_)
        ++widths_[static_cast<size_t>(column)];
    widthsArePowersOfTwo_ =
        std::ranges::all_of(widths_, [](int width) { return std::has_single_bit(unsigned(width)); });
    const size_t pixels = static_cast<size_t>(to.width()) * static_cast<size_t>(inPasses ? to.height() : 1);
    if (inLanes_)
        lanes_.assign(pixels, 0);
    else
        sums_.assign(4 * pixels, 0);
}

qint64 PictureShrinker::cost(QSize from, QSize to, bool inPasses) {
    const qint64 picture = qint64(to.width()) * to.height() * 4;
    if (from == to)
        return picture;
    const bool inLanes = sharesLanes(from, to);
    const qint64 sums = qint64(to.width()) * (inLanes ? 8 : 16) * (inPasses ? to.height() : 1);
    return picture + sums + qint64(from.width()) * 4 + qint64(to.width()) * 4;
}

quint32* PictureShrinker::ownRow(int y) {
    if (from_ != to_ || image_.isNull() || y < 0 || y >= to_.height())
        return nullptr;
    return reinterpret_cast<quint32*>(image_.scanLine(y));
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
            flush(std::exchange(sumsRow_, -1), 0);
        const bool isWholeRow = first == 0 && step == 1 && count == from_.width();
        if (isWholeRow && from_.width() < 2 * to_.width() &&
            firstOf(outputRow + 1, from_.height(), to_.height()) == y + 1) {
            if (hasAlpha_)
                shrinkAcross<true>(outputRow, pixels);
            else
                shrinkAcross<false>(outputRow, pixels);
            return;
        }
        sumsRow_ = outputRow;
    }
    if (hasAlpha_)
        addToSums<true>(inPasses_ ? outputRow : 0, pixels, count, first, step);
    else
        addToSums<false>(inPasses_ ? outputRow : 0, pixels, count, first, step);
}

/// A row made of one source row, and of runs of one or two of its columns, needs no sums: each pixel is
/// made at once.
template <bool premultiplies>
void PictureShrinker::shrinkAcross(int outputRow, const quint32* pixels) {
    const auto pixel = [&](int each) { return premultiplies ? qPremultiply(pixels[each]) : pixels[each]; };
    auto* row = reinterpret_cast<quint32*>(image_.scanLine(outputRow));
    const quint32 opaque = hasAlpha_ ? 0 : 0xff00'0000;
    const size_t last = widths_.size() - 1;
    int each = 0;
    // As in `addToSums`, the second of a run is masked away rather than branched over; the sums of two
    // pixels fit in 16 bits a channel, two channels to a 32-bit word.
    for (size_t x = 0; x < last; each += widths_[x++]) {
        const auto second = static_cast<quint32>(widths_[x] - 1);
        const quint32 mask = 0x00ff'00ffU & (0U - second);
        const quint32 one = pixel(each);
        const quint32 other = pixel(each + 1);
        const quint32 blueRed = ((one & 0x00ff'00ff) + (other & mask) + (0x0001'0001 & mask)) >> second;
        const quint32 greenAlpha =
            ((one >> 8 & 0x00ff'00ff) + (other >> 8 & mask) + (0x0001'0001 & mask)) >> second;
        row[x] = (blueRed & 0x00ff'00ff) | (greenAlpha & 0x00ff'00ff) << 8 | opaque;
    }
    quint64 sum = 0;
    for (; each < from_.width(); ++each)
        sum += spread(pixel(each));
    row[last] = averageByShift(sum, widths_[last] - 1) | opaque;
}

template <bool premultiplies>
void PictureShrinker::addToSums(int sumsRow, const quint32* pixels, int count, int first, int step) {
    const auto pixel = [&](int each) { return premultiplies ? qPremultiply(pixels[each]) : pixels[each]; };
    const size_t offset = static_cast<size_t>(to_.width()) * static_cast<size_t>(sumsRow);
    const bool isWholeRow = first == 0 && step == 1 && count == from_.width();
    if (inLanes_ && isWholeRow) {
        // Each column made takes the run of source columns that falls on it, summed in lanes.
        quint64* lanes = lanes_.data() + offset;
        int each = 0;
        size_t x = 0;
        if (from_.width() < 2 * to_.width()) {
            // Runs of one or two columns: the second of each is added or masked away, with no branch to
            // mispredict. The last column is left to the plain loop, so that nothing past the row is read.
            for (; x + 1 < widths_.size(); each += widths_[x++]) {
                const quint64 second = spread(pixel(each + 1)) & (quint64{0} - quint64(widths_[x] - 1));
                lanes[x] += spread(pixel(each)) + second;
            }
        }
        for (; x < widths_.size(); ++x) {
            quint64 sum = 0;
            for (const int end = each + widths_[x]; each < end; ++each)
                sum += spread(pixel(each));
            lanes[x] += sum;
        }
        return;
    }
    for (int each = 0; each < count; ++each) {
        const int column = first + each * step;
        const auto made = offset + static_cast<size_t>(columnOf_[static_cast<size_t>(column)]);
        if (inLanes_) {
            lanes_[made] += spread(pixel(each));
        } else {
            quint32* sum = sums_.data() + 4 * made;
            const auto channels = channelsOf(spread(pixel(each)));
            for (size_t channel = 0; channel < 4; ++channel)
                sum[channel] += channels[channel];
        }
    }
}

/// Divides the sums of one row made by how many source pixels fell on each, and starts them again.
void PictureShrinker::flush(int outputRow, int sumsRow) {
    const int height = firstOf(outputRow + 1, from_.height(), to_.height()) -
                       firstOf(outputRow, from_.height(), to_.height());
    const size_t offset = static_cast<size_t>(to_.width()) * static_cast<size_t>(sumsRow);
    auto* row = reinterpret_cast<quint32*>(image_.scanLine(outputRow));
    const quint32 opaque = hasAlpha_ ? 0 : 0xff00'0000;
    if (inLanes_) {
        const std::span lanes(lanes_.data() + offset, static_cast<size_t>(to_.width()));
        if (widthsArePowersOfTwo_ && std::has_single_bit(unsigned(height))) {
            // Shrinking by less than half, or by a power of two, every box is of a power of two pixels.
            const int rowShift = std::countr_zero(unsigned(height));
            for (size_t x = 0; x < lanes.size(); ++x)
                row[x] = averageByShift(lanes[x], rowShift + std::countr_zero(unsigned(widths_[x]))) | opaque;
        } else {
            for (size_t x = 0; x < lanes.size(); ++x)
                row[x] = averageOf(lanes[x], static_cast<quint32>(widths_[x] * height)) | opaque;
        }
        std::ranges::fill(lanes, 0);
        return;
    }
    // Boxes this large are few for the pixels they take, so plain division costs little here.
    for (int x = 0; x < to_.width(); ++x) {
        const auto count = static_cast<quint32>(widths_[static_cast<size_t>(x)] * height);
        quint32* sums = sums_.data() + 4 * (offset + static_cast<size_t>(x));
        const auto average = [&](size_t channel) {
            return static_cast<int>((std::exchange(sums[channel], 0) + count / 2) / count);
        };
        row[x] = qRgba(average(2), average(1), average(0), hasAlpha_ ? average(3) : 255);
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
