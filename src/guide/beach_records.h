#pragma once

#include "core/record.h"
#include "patterns/place_list.h"

namespace corvena {

/// The answer to a beach list request is an object keyed "1", "2" and so on, and so is each beach in it.
/// The first missing key ends the list. A beach without a name keeps its place, as nothing.
[[nodiscard]] std::vector<std::optional<Place>> readBeaches(const QByteArray& answer);

/// The labelled paragraphs of a beach's page; nothing when the record says that there is no such beach.
[[nodiscard]] std::optional<QString> readBeachText(const Record& record, int langID);

} // namespace corvena
