#include "core/version_answer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace corvena {
namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Moves past a run of digits and tells whether there was one.
bool skipDigits(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at > start;
}

/// Whether the text is a decimal literal: a sign, digits with an optional point, an optional exponent. An
/// integer literal has neither point nor exponent.
bool isNumberLiteral(std::string_view text, bool& isInteger) {
    size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const bool before = skipDigits(text, at);
    isInteger = at == text.size();
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!skipDigits(text, at) && !before)
            return false;
    } else if (!before) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (!skipDigits(text, at))
            return false;
    }
    return at == text.size();
}

/// For a decimal literal beyond the range of doubles: whether it is too small, which SQLite reads as 0,
/// rather than too large.
bool isTiny(std::string_view literal) {
    const size_t exponentAt = std::min(literal.find_first_of("eE"), literal.size());
    const std::string_view mantissa = literal.substr(0, exponentAt);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    // The power of ten of the first digit that is not 0; beyond the range, the exponent is anything but
    // small.
    const qint64 digitPower =
        static_cast<qint64>(point) - static_cast<qint64>(first) - (first < point ? 1 : 0);
    qint64 exponent = 0;
    if (exponentAt < literal.size()) {
        std::string_view digits = literal.substr(exponentAt + 1);
        const bool negative = digits.starts_with('-');
        if (negative || digits.starts_with('+'))
            digits.remove_prefix(1);
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error != std::errc())
            exponent = std::numeric_limits<qint32>::max();
        exponent = negative ? -exponent : exponent;
    }
    return digitPower + exponent < 0;
}

std::optional<qint64> wholeNumberOf(double number) {
    // From -2^63 up to but not including 2^63, the range in which SQLite makes a real into an integer.
    constexpr double bound = 0x1p63;
    const bool whole = std::trunc(number) == number && number >= -bound && number < bound;
    return whole ? std::optional(static_cast<qint64>(number)) : std::nullopt;
}

std::optional<qint64> versionOf(const QJsonValue& value) {
    if (value.isString())
        return integerKeyOf(value.toString());
    if (!value.isDouble())
        return std::nullopt;
    // The double only tells whether the number is whole; the integer keeps every digit.
    return wholeNumberOf(value.toDouble()) ? std::optional(value.toInteger()) : std::nullopt;
}

} // namespace

std::optional<qint64> integerKeyOf(QStringView text) {
    const QByteArray latin = text.toLatin1();
    std::string_view literal(latin.constData(), latin.size());
    while (!literal.empty() && isBlank(literal.front()))
        literal.remove_prefix(1);
    while (!literal.empty() && isBlank(literal.back()))
        literal.remove_suffix(1);
    bool isInteger = false;
    if (!isNumberLiteral(literal, isInteger))
        return std::nullopt;
    if (literal.starts_with('+'))
        literal.remove_prefix(1);
    const char* const end = literal.data() + literal.size();
    if (isInteger) {
        qint64 whole = 0;
        if (const auto [stop, error] = std::from_chars(literal.data(), end, whole); error == std::errc())
            return whole;
        // Too long for 64 bits: SQLite takes it as a real, which is out of range as well.
        return std::nullopt;
    }
    double number = 0;
    // SQLite takes neither end of the 64-bit range from a real, so -2^63 written with a point is no key.
    if (const auto [stop, error] = std::from_chars(literal.data(), end, number); error == std::errc())
        return number > -0x1p63 ? wholeNumberOf(number) : std::nullopt;
    return isTiny(literal) ? std::optional<qint64>(0) : std::nullopt;
}

VersionAnswer readVersionAnswer(const QByteArray& body) {
    const QJsonArray elements = QJsonDocument::fromJson(body).array();
    if (elements.isEmpty() || !elements.at(0).isArray())
        return {};
    return {.hasRecord = true, .version = versionOf(elements.at(0).toArray().at(0))};
}

} // namespace corvena
