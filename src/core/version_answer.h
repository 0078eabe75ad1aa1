#pragma once

#include <QByteArray>

#include <optional>

namespace corvena {

/// The catalogue version that the publisher announces: position 1 of the answer's first element, which must
/// be a record, as a whole number or its decimal text. Anything else is no answer at all, so that a broken
/// page never passes for a new catalogue.
[[nodiscard]] std::optional<qint64> readVersion(const QByteArray& body);

} // namespace corvena
