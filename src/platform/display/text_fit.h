#pragma once

#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QVariantMap>

namespace corvena {

/// How a text that shrinks fills its box.
struct TextFit {
    int pixelSize = 0;
    /// Even the least size leaves a word wider than the box, or too many lines: words then break where they
    /// must, and whole ones stay whole. What still has no room is elided where the text is drawn.
    bool breaksWords = false;
    /// Of the lines, no more than the box's; narrower where that evens out the lines of a broken word.
    qreal width = 0;
    /// How far the spacing below the last line, which holds no ink, reaches below the box.
    qreal overhang = 0;
    /// What to draw: where words break, with a soft hyphen at each place where one may, so that a broken
    /// word shows a hyphen at the end of its line.
    QString text;
};

/// The largest size, from `size` down to `leastSize`, at which `text` fits `room` with its words whole;
/// failing that, with words broken where they must be, each leaving at least three letters on each line, at
/// the seam of a compound where that is enough, and at the largest size that takes no more lines than the
/// least size does. `lineSpacing` scales each line's height; where the text would be cut, the spacing below
/// its last line may reach below the room. Each trial lays out only the lines that the room can hold, so a
/// long text costs no more than a short one.
[[nodiscard]] TextFit fitText(const QString& text, const QFont& font, int size, QSizeF room,
                              qreal lineSpacing, int leastSize);

/// Lets a caption ask for its fit.
class TextFitter : public QObject {
    Q_OBJECT

public:
    /// Answers the `font` to draw in, `breaksWords`, `width`, `overhang` and `text`, as `fitText` finds them
    /// from the font's own size. A box without a size takes the text as it is.
    Q_INVOKABLE [[nodiscard]] QVariantMap fit(const QString& text, const QFont& font, qreal width,
                                              qreal height, qreal lineSpacing, int leastSize) const;
};

} // namespace corvena
