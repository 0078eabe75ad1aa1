#pragma once

#include "platform/display/inspector.h"

#include <QStringList>

namespace corvena {

[[nodiscard]] inline QStringList namesOf(const std::vector<Sighting>& sightings) {
    QStringList names;
    for (const Sighting& sighting : sightings)
        names.append(sighting.what);
    return names;
}

/// The texts that are elided or run out of their box.
[[nodiscard]] inline QStringList cutTexts(const std::vector<Sighting>& texts) {
    QStringList cut;
    for (const Sighting& text : texts)
        if (text.cut)
            cut.append(text.what);
    return cut;
}

} // namespace corvena
