#include "core/version_answer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <charconv>
#include <cmath>

namespace corvena {
namespace {

std::optional<qint64> wholeNumberOf(const QJsonValue& value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The double only tells whether it is whole and in range; the integer keeps every digit.
        const bool whole = std::trunc(number) == number && std::abs(number) < 0x1p63;
        return whole ? std::optional(value.toInteger()) : std::nullopt;
    }
    if (!value.isString())
        return std::nullopt;
    const QByteArray digits = value.toString().toLatin1();
    qint64 whole = 0;
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), whole);
    const bool complete = error == std::errc() && end == digits.cend();
    return complete ? std::optional(whole) : std::nullopt;
}

} // namespace

std::optional<qint64> readVersion(const QByteArray& body) {
    const QJsonArray elements = QJsonDocument::fromJson(body).array();
    if (elements.isEmpty() || !elements.at(0).isArray())
        return std::nullopt;
    return wholeNumberOf(elements.at(0).toArray().at(0));
}

} // namespace corvena
