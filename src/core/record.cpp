/*
 * Turns the bodies of publisher answers into rows and single values. A body is split into rows
 * first, and a field is converted only when it is read, so an unusable field comes out as missing
 * without costing its row.
 */
#include "core/record.h"

#include "core/text_rules.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace corvena {

std::optional<QString> exactTextOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    // An id keeps all its digits, however many.
    const qint64 whole = value.toInteger();
    // toInteger gives 0 for zero and also for a number with a fraction, so both go through the
    // double: 0 becomes "0" and 2.5 becomes "2.5".
    return whole != 0 ? QString::number(whole) : numberText(value.toDouble());
}

std::optional<QString> textOf(const QJsonValue& value, TextBox box) {
    if (value.isString())
        return fitForScreen(value.toString(), box);
    return exactTextOf(value);
}

std::optional<QString> Record::link(int position) const {
    const auto address = exact(position);
    // A missing address stays missing, while one that is too long becomes an empty text, so
    // callers can tell them apart.
    return address && address->size() > server_text::linkLength ? QString() : address;
}

std::optional<double> numberOf(const QJsonValue& value) {
    bool isNumber = value.isDouble();
    const double number = value.isString() ? value.toString().toDouble(&isNumber) : value.toDouble();
    // Texts such as "nan" and "inf" convert without an error and are stopped here.
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<std::vector<Record>> parseRecords(const QByteArray& body) {
    const QJsonDocument json = QJsonDocument::fromJson(body);
    if (!json.isArray() && !(json.isObject() && json.object().isEmpty()))
        return std::nullopt;
    const QJsonArray elements = json.array();
    std::vector<Record> records;
    records.reserve(elements.size());
    for (const QJsonValue element : elements)
        if (element.isArray() && !element.toArray().isEmpty())
            records.emplace_back(element.toArray());
    return records;
}

int readPhotoCount(const QByteArray& body) {
    const double count = numberOf(QString::fromUtf8(body)).value_or(0);
    // Clamping comes before the cast, since casting a double outside the range of int is
    // undefined. "250" gives 100; "-3" and "2.5" give 0.
    return count == std::floor(count) ? static_cast<int>(std::clamp(count, 0.0, 100.0)) : 0;
}

} // namespace corvena
