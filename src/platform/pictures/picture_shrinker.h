#pragma once

#include <QImage>

#include <vector>

namespace corvena {

/// Makes a picture of `to` pixels out of the rows of one of `from` pixels as they arrive, each pixel the
/// average of those that fall on it, rounded to the nearest; a picture of its own size is taken as it comes.
/// Rows come in order, unless `inPasses` says that they come in the seven passes of an interlaced picture:
/// then sums are kept for the whole picture rather than for one row.
class PictureShrinker {
public:
    PictureShrinker(QSize from, QSize to, bool hasAlpha, bool inPasses);

    /// Pixels of row `y`, 32-bit as QImage holds them, at columns `first`, `first + step` and on; with alpha
    /// they are premultiplied here.
    void add(int y, const quint32* pixels, int count, int first = 0, int step = 1);
    /// Where row `y` of a picture made at its own size can be written straight, its pixels as the picture
    /// holds them, premultiplied where there is alpha; null when the picture is shrunk.
    [[nodiscard]] quint32* ownRow(int y);
    /// The picture, once every row has come.
    [[nodiscard]] QImage take();

    /// What one costs at most, the picture made included.
    [[nodiscard]] static qint64 cost(QSize from, QSize to, bool inPasses);

private:
    template <bool premultiplies>
    void shrinkAcross(int outputRow, const quint32* pixels);
    template <bool premultiplies>
    void addToSums(int sumsRow, const quint32* pixels, int count, int first, int step);
    void flush(int outputRow, int sumsRow);

    QSize from_;
    QSize to_;
    bool hasAlpha_;
    bool inPasses_;
    /// Whether every box is small enough for its four sums to share one word, 16 bits each; else each has
    /// 32 bits of its own.
    bool inLanes_;
    bool widthsArePowersOfTwo_ = false; ///< Whether each column made takes a power of two source columns.
    QImage image_;
    std::vector<int> columnOf_;  ///< For each column of the source, the column of the picture made.
    std::vector<int> widths_;    ///< How many source columns fall on each column made.
    std::vector<quint64> lanes_; ///< The four sums of each pixel of one row, or of every row, in one word.
    std::vector<quint32> sums_;  ///< Or four words for each, when the boxes are too large to share one.
    int sumsRow_ = -1;           ///< The row made that the sums hold, when they hold one.
};

} // namespace corvena
