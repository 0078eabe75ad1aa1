#pragma once

#include <QImage>

#include <vector>

namespace corvena {

/// Makes a picture of `to` pixels out of the rows of one of `from` pixels as they arrive, each pixel the
/// average of those that fall on it; a picture of its own size is taken as it comes. Rows come in order,
/// unless `inPasses` says that they come in the seven passes of an interlaced picture: then sums are kept
/// for the whole picture rather than for one row.
class PictureShrinker {
public:
    PictureShrinker(QSize from, QSize to, bool hasAlpha, bool inPasses);

    /// Pixels of row `y`, 32-bit as QImage holds them, at columns `first`, `first + step` and on; with alpha
    /// they are premultiplied here.
    void add(int y, const quint32* pixels, int count, int first = 0, int step = 1);
    /// The picture, once every row has come.
    [[nodiscard]] QImage take();

    /// What one costs at most, the picture made included.
    [[nodiscard]] static qint64 cost(QSize from, QSize to, bool inPasses);

private:
    void flush(int outputRow, int sumsRow);

    QSize from_;
    QSize to_;
    bool hasAlpha_;
    bool inPasses_;
    QImage image_;
    std::vector<int> columnOf_; ///< For each column of the source, the column of the picture made.
    std::vector<quint32> sums_; ///< Four channels for each pixel of one row, or of every row.
    std::vector<int> widths_;   ///< How many source columns fall on each column made.
    int sumsRow_ = -1;          ///< The row made that the sums hold, when they hold one.
};

} // namespace corvena
