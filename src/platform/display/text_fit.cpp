#include "platform/display/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace corvena {
namespace {

constexpr int runsOut = -1;

/// A broken word leaves at least this many letters on each line.
constexpr qsizetype leastPart = 3;

/// Endings after which a German compound often joins its next word: "Ferienwohnungs|vermietung",
/// "Sehens|würdigkeiten", "Immobilien|vermittlung".
constexpr std::array seamEndings{u"ungs", u"heits", u"keits", u"schafts", u"tions", u"täts", u"ens", u"ien"};

/// `AtSeamsWhereAny` breaks a word that has a seam at its seams alone, and any other anywhere.
enum class Breaks { AtSeams, Anywhere, AtSeamsWhereAny };

bool isSeam(QStringView word, qsizetype letters) {
    return std::ranges::any_of(seamEndings, [&](const char16_t* ending) {
        return word.first(letters).endsWith(QStringView(ending), Qt::CaseInsensitive);
    });
}

bool leavesEnough(QStringView word, qsizetype letters) {
    return letters >= leastPart && word.size() - letters >= leastPart;
}

/// Whether a word may break after its first `letters`, as `breaks` allows.
bool mayBreak(QStringView word, qsizetype letters, Breaks breaks) {
    return leavesEnough(word, letters) && (breaks == Breaks::Anywhere || isSeam(word, letters));
}

/// How a word breaks, as `breaks` asks.
Breaks breaksOf(QStringView word, Breaks breaks) {
    if (breaks != Breaks::AtSeamsWhereAny)
        return breaks;
    for (qsizetype letters = leastPart; leavesEnough(word, letters); ++letters)
        if (isSeam(word, letters))
            return Breaks::AtSeams;
    return Breaks::Anywhere;
}

/// The text with a soft hyphen wherever one of the words that `needsBreaks` picks may break: a line that
/// ends there shows a hyphen, and the hyphen is not drawn anywhere else.
QString withBreaks(const QString& text, Breaks breaks, const std::function<bool(QStringView)>& needsBreaks) {
    QString broken;
    broken.reserve(text.size() * 2);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end].isLetter())
            ++end;
        if (end == start) {
            broken.append(text[start++]);
            continue;
        }
        const QStringView word = QStringView(text).sliced(start, end - start);
        const bool breaksHere = needsBreaks(word);
        const Breaks wordBreaks = breaksOf(word, breaks);
        for (qsizetype letters = 0; letters < word.size(); ++letters) {
            if (breaksHere && mayBreak(word, letters, wordBreaks))
                broken.append(QChar::SoftHyphen);
            broken.append(word[letters]);
        }
        start = end;
    }
    return broken;
}

struct Trial {
    const QString& text;
    QSizeF room;
    qreal lineSpacing;
    /// Whether the spacing below the last line, which holds no ink, may reach below the room.
    bool spacingBelow;

    /// How many lines the text takes at `width`, or `runsOut` of the room. A text that runs out of the room
    /// runs out of it with any more text after it, so a long text is tried in ever longer beginnings, and no
    /// more of it is laid out than about twice what the room holds.
    [[nodiscard]] int lines(const QFont& font, int size, QTextOption::WrapMode wrap, qreal width) const {
        return runsOutAfter(font, size, wrap, width) < text.size()
                   ? runsOut
                   : beginningLines(text, font, size, wrap, width);
    }
    /// The shortest of those beginnings that runs out of the room; the whole length where none does.
    [[nodiscard]] qsizetype runsOutAfter(const QFont& font, int size, QTextOption::WrapMode wrap,
                                         qreal width) const {
        for (qsizetype length = 256; length < text.size(); length *= 2)
            if (beginningLines(text.first(length), font, size, wrap, width) == runsOut)
                return length;
        return text.size();
    }
    [[nodiscard]] bool fitsAt(const QFont& font, int size, QTextOption::WrapMode wrap) const {
        return lines(font, size, wrap, room.width()) != runsOut;
    }
    /// The largest size from `least` to `most` at which the text fits in no more than `mostLines`, given
    /// that it does at `least`.
    [[nodiscard]] int largestFitting(const QFont& font, int least, int most, int mostLines) const {
        // It lies in [fitting, failing).
        int fitting = least;
        int failing = most + 1;
        while (failing - fitting > 1) {
            const int middle = (fitting + failing) / 2;
            const int count = lines(font, middle, QTextOption::WordWrap, room.width());
            (count != runsOut && count <= mostLines ? fitting : failing) = middle;
        }
        return fitting;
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
            const qreal inRoom = spacingBelow ? height - (lineSpacing - 1) * line.height() : height;
            count = inRoom <= room.height() && line.naturalTextWidth() <= width ? count + 1 : runsOut;
        }
        layout.endLayout();
        return count;
    }
};

/// The text as a caption takes it, with its line breaks as they were given.
QString shown(QString lines) {
    return lines.replace(QChar::LineSeparator, u'\n');
}

/// A fit, and whether it shows all of the text.
struct Found {
    TextFit fit;
    bool whole;
};

Found fitLines(const QString& lines, const QFont& font, int size, QSizeF room, qreal lineSpacing,
               int leastSize, bool spacingBelow) {
    const Trial whole{lines, room, lineSpacing, spacingBelow};
    if (whole.fitsAt(font, leastSize, QTextOption::WordWrap))
        return {{.pixelSize = whole.largestFitting(font, leastSize, size, std::numeric_limits<int>::max()),
                 .width = room.width(),
                 .text = shown(lines)},
                true};

    // Words break only where they must: those too wide for a line, at a seam if that is enough, and
    // failing that every word, wherever it leaves enough letters on both lines.
    QFont least = font;
    least.setPixelSize(leastSize);
    const QFontMetricsF metrics(least);
    // An endless word is as too wide as its beginning.
    const auto tooWide = [&](QStringView word) {
        constexpr qsizetype enough = 256;
        return metrics.horizontalAdvance(word.first(std::min(word.size(), enough)).toString()) > room.width();
    };
    const auto every = [](QStringView) { return true; };
    // No more is shown than the beginning that runs out of room with words broken anywhere at the least size;
    // only that beginning, with as much again to spare, needs places to break.
    const qsizetype reach = std::min(
        lines.size(),
        2 * whole.runsOutAfter(font, leastSize, QTextOption::WrapAtWordBoundaryOrAnywhere, room.width()));
    const auto breaksWithin = [&](Breaks breaks, const std::function<bool(QStringView)>& needsBreaks) {
        QString broken = withBreaks(lines.first(reach), breaks, needsBreaks);
        return broken.append(QStringView(lines).sliced(reach));
    };
    const QString candidates[] = {breaksWithin(Breaks::AtSeams, tooWide),
                                  breaksWithin(Breaks::Anywhere, tooWide),
                                  breaksWithin(Breaks::Anywhere, every)};
    const QString* broken = std::ranges::find_if(candidates, [&](const QString& candidate) {
        return Trial{candidate, room, lineSpacing, spacingBelow}.fitsAt(font, leastSize,
                                                                        QTextOption::WordWrap);
    });
    // Where even that has too little room, a word breaks at its seam if it has one and anywhere else, and
    // what still has none is elided.
    const auto wrap =
        broken == std::end(candidates) ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
    const QString cut =
        broken == std::end(candidates) ? breaksWithin(Breaks::AtSeamsWhereAny, every) : QString();
    if (broken == std::end(candidates))
        broken = &cut;
    const Trial trial{*broken, room, lineSpacing, spacingBelow};
    const int leastLines = trial.lines(font, leastSize, wrap, room.width());
    // Words broken into as few lines as at the least size may take a larger one.
    const int fitted = wrap == QTextOption::WordWrap && leastLines != runsOut
                           ? trial.largestFitting(font, leastSize, size, leastLines)
                           : leastSize;
    const int lineCount = trial.lines(font, fitted, wrap, room.width());
    if (lineCount == runsOut)
        return {{.pixelSize = fitted, .breaksWords = true, .width = room.width(), .text = shown(*broken)},
                false};
    // A word broken where the line is full leaves a stub; the narrowest width that takes no more lines
    // breaks it near its middle.
    qreal narrow = room.width() / 2;
    qreal wide = room.width();
    while (wide - narrow > 0.5) {
        const qreal middle = (narrow + wide) / 2;
        (trial.lines(font, fitted, wrap, middle) == lineCount ? wide : narrow) = middle;
    }
    return {{.pixelSize = fitted, .breaksWords = true, .width = wide, .text = shown(*broken)}, true};
}

} // namespace

TextFit fitText(const QString& text, const QFont& font, int size, QSizeF room, qreal lineSpacing,
                int leastSize) {
    if (size <= 0) // A font given in points.
        size = QFontInfo(font).pixelSize();
    leastSize = std::min(leastSize, size);
    // A line break in a plain text separates lines, as it does where the text is drawn. Breaks are placed
    // here alone, so any that an earlier fit placed go.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    lines.remove(QChar::SoftHyphen);
    const Found inRoom = fitLines(lines, font, size, room, lineSpacing, leastSize, false);
    if (inRoom.whole)
        return inRoom.fit;
    // The spacing below the last line holds no ink: a text that is whole where that spacing reaches below
    // the room is drawn so, rather than cut. One that even broken anywhere runs out of that room is not
    // tried.
    if (!Trial{lines, room, lineSpacing, true}.fitsAt(font, leastSize,
                                                      QTextOption::WrapAtWordBoundaryOrAnywhere))
        return inRoom.fit;
    Found below = fitLines(lines, font, size, room, lineSpacing, leastSize, true);
    if (!below.whole)
        return inRoom.fit;
    QFont drawn = font;
    drawn.setPixelSize(below.fit.pixelSize);
    below.fit.overhang = (lineSpacing - 1) * QFontMetricsF(drawn).height();
    return below.fit;
}

QVariantMap TextFitter::fit(const QString& text, const QFont& font, qreal width, qreal height,
                            qreal lineSpacing, int leastSize) const {
    if (width <= 0 || height <= 0)
        return {{"font", font}, {"breaksWords", true}, {"width", width}, {"overhang", 0}, {"text", text}};
    const TextFit fit = fitText(text, font, font.pixelSize(), {width, height}, lineSpacing, leastSize);
    QFont fitted = font;
    fitted.setPixelSize(fit.pixelSize);
    return {{"font", fitted},
            {"breaksWords", fit.breaksWords},
            {"width", fit.width},
            {"overhang", fit.overhang},
            {"text", fit.text}};
}

} // namespace corvena
