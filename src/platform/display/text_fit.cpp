#include "platform/display/text_fit.h"

#include <QFontInfo>
#include <QTextLayout>

namespace corvena {
namespace {

constexpr int runsOut = -1;

struct Trial {
    const QString& text;
    QSizeF room;
    qreal lineSpacing;

    /// How many lines the text takes at `width`, or `runsOut` of the room. A text that runs out of the room
    /// runs out of it with any more text after it, so a long text is tried in ever longer beginnings, and no
    /// more of it is laid out than about twice what the room holds.
    [[nodiscard]] int lines(const QFont& font, int size, QTextOption::WrapMode wrap, qreal width) const {
        for (qsizetype length = 256;; length *= 2) {
            if (length >= text.size())
                return beginningLines(text, font, size, wrap, width);
            if (beginningLines(text.first(length), font, size, wrap, width) == runsOut)
                return runsOut;
        }
    }
    [[nodiscard]] bool fitsAt(const QFont& font, int size, QTextOption::WrapMode wrap) const {
        return lines(font, size, wrap, room.width()) != runsOut;
    }

    /// Stops at the first line that runs out of the room.
    [[nodiscard]] int beginningLines(const QString& beginning, QFont font, int size,
                                     QTextOption::WrapMode wrap, qreal width) const {
        font.setPixelSize(size);
        QTextLayout layout(beginning, font);
        QTextOption option;
        option.setWrapMode(wrap);
        layout.setTextOption(option);
        qreal height = 0;
        int count = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); count != runsOut && line.isValid();
             line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height() * lineSpacing;
            count = height <= room.height() && line.naturalTextWidth() <= width ? count + 1 : runsOut;
        }
        layout.endLayout();
        return count;
    }
};

} // namespace

TextFit fitText(const QString& text, const QFont& font, int size, QSizeF room, qreal lineSpacing,
                int leastSize) {
    if (size <= 0) // A font given in points.
        size = QFontInfo(font).pixelSize();
    leastSize = std::min(leastSize, size);
    // A line break in a plain text separates lines, as it does where the text is drawn.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    const Trial trial{lines, room, lineSpacing};
    if (!trial.fitsAt(font, leastSize, QTextOption::WordWrap)) {
        constexpr auto breaking = QTextOption::WrapAtWordBoundaryOrAnywhere;
        const int lineCount = trial.lines(font, leastSize, breaking, room.width());
        if (lineCount == runsOut)
            return {.pixelSize = leastSize, .breaksWords = true, .width = room.width()};
        // A word broken where the line is full leaves a stub; the narrowest width that takes no more lines
        // breaks it near its middle.
        qreal narrow = room.width() / 2;
        qreal wide = room.width();
        while (wide - narrow > 0.5) {
            const qreal middle = (narrow + wide) / 2;
            (trial.lines(font, leastSize, breaking, middle) == lineCount ? wide : narrow) = middle;
        }
        return {.pixelSize = leastSize, .breaksWords = true, .width = wide};
    }
    // The largest size that fits lies in [fitting, failing).
    int fitting = leastSize;
    int failing = size + 1;
    while (failing - fitting > 1) {
        const int middle = (fitting + failing) / 2;
        (trial.fitsAt(font, middle, QTextOption::WordWrap) ? fitting : failing) = middle;
    }
    return {.pixelSize = fitting, .width = room.width()};
}

QVariantMap TextFitter::fit(const QString& text, const QFont& font, int size, qreal width, qreal height,
                            qreal lineSpacing, int leastSize) const {
    const TextFit fit = fitText(text, font, size, {width, height}, lineSpacing, leastSize);
    return {{"pixelSize", fit.pixelSize}, {"breaksWords", fit.breaksWords}, {"width", fit.width}};
}

} // namespace corvena
