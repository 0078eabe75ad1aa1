#include "core/text_rules.h"

namespace corvena {

QString shortened(const QString& text, const Cut& cut) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= cut.longerThan)
        return text;
    const auto continuesCharacter = [&](qsizetype at) { return (bytes[at] & 0xC0) == 0x80; };
    qsizetype end = cut.keep;
    while (end > 0 && continuesCharacter(end))
        --end;
    return QString::fromUtf8(bytes.first(end)) + cut.ending;
}

QString fitForScreen(const QString& text, TextBox box) {
    const auto isDropped = [](char32_t c) {
        const bool reorders = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        return reorders ||
               (QChar::category(c) == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t');
    };
    // Room is kept for the mark until the text turns out to fit without it.
    const qsizetype longest = server_text::longestIn(box);
    QString fit;
    qsizetype characters = 0;
    qsizetype kept = 0; // Where the run of characters that are kept began.
    qsizetype at = 0;
    qsizetype endOfRoom = -1; // Where the text ends that leaves room for the mark, once it is known.
    while (at < text.size()) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        const qsizetype next = at + (pair ? 2 : 1);
        if (isDropped(c)) {
            fit += QStringView(text).sliced(kept, at - kept);
            kept = next;
        } else if (++characters == longest) {
            endOfRoom = fit.size() + (at - kept);
        } else if (characters > longest) {
            break;
        }
        at = next;
    }
    if (kept == 0 && at == text.size())
        return text; // The usual case, which costs no copy.
    fit += QStringView(text).sliced(kept, at - kept);
    if (characters <= longest)
        return fit;
    fit.truncate(endOfRoom);
    return fit += server_text::cutMark;
}

QString numberText(double number) {
    return QString::number(number, 'g', 14);
}

QString withoutTls(const QString& address) {
    return address.startsWith(u"https://") ? QString(address).remove(4, 1) : address;
}

} // namespace corvena
