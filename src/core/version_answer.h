#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace corvena {

/// A text as SQLite's integer key reads it: a decimal number, with or without a fraction part or an
/// exponent, between blanks, that is whole and fits 64 bits. "7.0" and "1e1" are 7 and 10; "7.5", "0x7" and
/// "abc" are none. A number with a fraction part or an exponent is read to the nearest double, while SQLite
/// drops the digits of its mantissa beyond about the nineteenth first: where those decide a key beyond 2^53,
/// its last digits may differ from SQLite's.
[[nodiscard]] std::optional<qint64> integerKeyOf(QStringView text);

/// What the publisher's answer of versions says.
struct VersionAnswer {
    /// False unless the answer's first element is a record: without one, the answer is no answer at all.
    bool hasRecord = false;
    /// Position 1 of that record, when it is a whole number or its text. Anything else is a version that
    /// matches none.
    std::optional<qint64> version;
};

[[nodiscard]] VersionAnswer readVersionAnswer(const QByteArray& body);

} // namespace corvena
