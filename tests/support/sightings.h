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

} // namespace corvena
