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

/// The longest texts that a server may hand to a screen, in characters; no screen shows that much in full.
namespace server_text {
inline constexpr qsizetype nameLength = 300; ///< Names, titles and every other short text.
inline constexpr qsizetype descriptionLength = 20'000;
/// A web address is not shown, and a cut one leads elsewhere; browsers take about this many.
inline constexpr qsizetype linkLength = 2'000;
} // namespace server_text

/// A text from a server, fit to lay out: without control characters other than line breaks and tabs, without
/// the marks that reorder text, and no longer than `longest` characters.
[[nodiscard]] QString fitForScreen(const QString& text, qsizetype longest);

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
