#include "platform/display/text_fit.h"

#include <QFontInfo>
#include <QTextLayout>

namespace corvena {
namespace {

struct Trial {
    const QString& text;
    QSizeF room;
    qreal lineSpacing;

    /// A text that runs out of the room runs out of it with any more text after it, so a long text is tried
    /// in ever longer beginnings, and no more of it is laid out than about twice what the room holds.
    [[nodiscard]] bool fitsAt(const QFont& font, int size, QTextOption::WrapMode wrap) const {
        for (qsizetype length = 256;; length *= 2) {
            if (length >= text.size())
                return beginningFitsAt(text, font, size, wrap);
            if (!beginningFitsAt(text.first(length), font, size, wrap))
                return false;
        }
    }

    /// Stops at the first line that runs out of the room.
    [[nodiscard]] bool beginningFitsAt(const QString& beginning, QFont font, int size,
                                       QTextOption::WrapMode wrap) const {
        font.setPixelSize(size);
        QTextLayout layout(beginning, font);
        QTextOption option;
        option.setWrapMode(wrap);
        layout.setTextOption(option);
        qreal height = 0;
        bool fits = true;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); fits && line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            height += line.height() * lineSpacing;
            fits = height <= room.height() && line.naturalTextWidth() <= room.width();
        }
        layout.endLayout();
        return fits;
    }
};

} // namespace

TextFit fitText(const QString& text, QFont font, int size, QSizeF room, qreal lineSpacing, int leastSize) {
    if (size <= 0) // A font given in points.
        size = QFontInfo(font).pixelSize();
    leastSize = std::min(leastSize, size);
    // A line break in a plain text separates lines, as it does where the text is drawn.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    const Trial trial{lines, room, lineSpacing};
    if (!trial.fitsAt(font, leastSize, QTextOption::WordWrap))
        return {.pixelSize = leastSize,
                .breaksWords = true,
                .fits = trial.fitsAt(font, leastSize, QTextOption::WrapAtWordBoundaryOrAnywhere)};
    // The largest size that fits lies in [fitting, failing).
    int fitting = leastSize;
    int failing = size + 1;
    while (failing - fitting > 1) {
        const int middle = (fitting + failing) / 2;
        (trial.fitsAt(font, middle, QTextOption::WordWrap) ? fitting : failing) = middle;
    }
    return {.pixelSize = fitting};
}

QVariantMap TextFitter::fit(const QString& text, const QFont& font, int size, qreal width, qreal height,
                            qreal lineSpacing, int leastSize) const {
    const TextFit fit = fitText(text, font, size, {width, height}, lineSpacing, leastSize);
    return {{"pixelSize", fit.pixelSize}, {"breaksWords", fit.breaksWords}, {"fits", fit.fits}};
}

} // namespace corvena
