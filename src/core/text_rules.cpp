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

QString numberText(double number) {
    return QString::number(number, 'g', 14);
}

QString withoutTls(const QString& address) {
    return address.startsWith(u"https://") ? QString(address).remove(4, 1) : address;
}

} // namespace corvena
