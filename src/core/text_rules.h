#pragma once

#include <QString>

namespace corvena {

/// Length limits in this app count the bytes of the UTF-8 text.
[[nodiscard]] inline qsizetype byteLength(const QString& text) {
    return text.toUtf8().size();
}

struct Cut {
    qsizetype longerThan;
    qsizetype keep;
    const char* ending;
};

/// A text that is too long, cut after its last whole character within `keep` bytes.
[[nodiscard]] QString shortened(const QString& text, const Cut& cut);

/// Where a server's text is shown: in a box of one or two lines (names, titles, captions, labels), or in a
/// field that wraps or scrolls (hours, addresses, contact lines, descriptions).
enum class TextBox { Lines, Field };

namespace server_text {
/// The most of a text that a box shows, in characters, the mark of a cut included; no screen shows that much
/// in full.
[[nodiscard]] constexpr qsizetype longestIn(TextBox box) {
    return box == TextBox::Lines ? 300 : 20'000;
}
/// A text cut for showing ends in this.
inline constexpr QChar cutMark = u'\u2026';
/// A web address is opened, not shown, and a cut one leads elsewhere; one longer than this is none.
inline constexpr qsizetype linkLength = 8'192;
} // namespace server_text

/// A text from a server, fit to lay out in `box`: without control characters other than line breaks and tabs,
/// without the marks that reorder text, and cut with `server_text::cutMark` when it is too long for the box.
[[nodiscard]] QString fitForScreen(const QString& text, TextBox box);

/// The shortest decimal text with at most 14 significant digits, whatever the locale.
[[nodiscard]] QString numberText(double number);

/// A value as the publisher's endpoints take it in a query.
[[nodiscard]] inline QString base64(const QString& value) {
    return QString::fromLatin1(value.toUtf8().toBase64());
}
[[nodiscard]] inline QString base64(int value) {
    return base64(QString::number(value));
}

[[nodiscard]] QString withoutTls(const QString& address);

} // namespace corvena
