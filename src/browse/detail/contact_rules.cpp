/*
 * Composes the contact and opening hours texts of a business and the addresses that its buttons
 * open. The length of a field decides whether it counts as filled, so stray characters do not show
 * up as numbers or hours. telNumber() serves both the call button and the phone line, which keeps
 * the two in step when a single number is left to show.
 */
#include "browse/detail/contact_rules.h"

#include <QUrl>

namespace corvena {
namespace {

/// The publisher fills unused fields with a few stray characters.
bool isFilled(const QString& text) {
    return text.size() > 5;
}

// The label and the line break come only with a filled number, so no bare label is left in the
// text.
QString labelled(const char* label, const QString& number) {
    return isFilled(number) ? label + number + u'\n' : QString();
}

/// The phone line and the second line.
std::pair<QString, QString> phoneLines(const BusinessRecord& business) {
    const QString first = business.phone.value_or(QString());
    const QString& second = business.secondPhone;
    if (first.size() > 6 && second.size() > 6)
        return {"\ntel: " + first + u'\n', second + u'\n'};
    if (!isFilled(first) && second.size() > 6)
        return {"\ntel: " + second + u'\n', {}};
    // Reached, for example, with a long first number and no second. It takes the dialling form, so
    // 555 1234 is shown as 555-1234.
    if (const QString number = telNumber(business); business.phone && !number.isEmpty())
        return {"\ntel:" + number + u'\n', {}};
    return {};
}

QString mobilesText(const BusinessRecord& business) {
    QString movil;
    const auto& mobiles = business.mobiles;
    // A line break is added only when the next slot holds a number; the test of the index comes
    // first, so the array is not read past its end.
    for (size_t i = 0; i < mobiles.size(); ++i)
        if (mobiles[i])
            movil += "  " + *mobiles[i] + (i + 1 < mobiles.size() && mobiles[i + 1] ? "\n" : "");
    // The two leading spaces count: a lone entry of 4 characters makes 6 and is dropped, one of 5
    // makes 7 and stays.
    return movil.size() > 6 ? "  " + movil : QString();
}

} // namespace

QString telNumber(const BusinessRecord& business) {
    // The first filled number wins. The loop works on copies, so replacing the spaces leaves the
    // record unchanged.
    for (QString number : {business.phone.value_or(QString()), business.secondPhone})
        if (isFilled(number))
            return number.replace(u' ', u'-');
    return {};
}

QString telAddress(const QString& number) {
    return "tel:" + QUrl::toPercentEncoding(number, "+()/*");
}

QString mailtoAddress(const QString& email) {
    // A question mark becomes %3F and so stays part of the address instead of starting the mail's
    // header fields.
    return "mailto:" + QUrl::toPercentEncoding(email, "@+!$'*");
}

QString createDetailText(const BusinessRecord& business, const std::vector<AddressRecord>& addresses) {
    QString text = "\n\n" + business.street.value_or(QString()) + ", " + business.town.value_or(QString());
    // The line breaks and the comma alone make 4 characters, so street and town together need at
    // least 3 to be kept.
    if (text.size() < 7)
        text.clear();
    const auto [phoneLine, secondLine] = phoneLines(business);
    text += "\n " + phoneLine + u' ' + secondLine + mobilesText(business) + u' ' +
            labelled("fax: ", business.fax) + u'\n';
    for (const AddressRecord& address : addresses)
        text += address.street.value_or(QString()) + u' ' + address.town.value_or(QString()) + u'\n' +
                labelled("tel: ", address.phone) + labelled("fax: ", address.fax);
    return text;
}

OpeningHours openingHours(const BusinessRecord& business, int langID) {
    constexpr Words askUs{"Consultar Horarios", "Check Schedules", "Überprüfen Sie die Zeitpläne",
                          "Controllare i Programmi"};
    if (!business.summerHours && !business.winterHours)
        return {"?", "?"};
    const auto filled = [](const std::optional<QString>& hours) {
        return hours && isFilled(*hours) ? *hours : QString();
    };
    const QString summer = filled(business.summerHours);
    const QString winter = filled(business.winterHours);
    // Summer falls back to winter, which makes the two equal and gives one card. Winter does not
    // fall back, so with summer hours alone it stays empty and only the summer card appears.
    return {summer.isEmpty() ? winter : summer, winter.contains(u"Consultar") ? askUs[langID] : winter};
}

} // namespace corvena
