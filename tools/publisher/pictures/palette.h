#pragma once

#include <QColor>
#include <QStringView>

namespace corvena::publisher::pictures {

/// The time of day, which decides every colour of a drawing.
enum class Light { Dawn, Noon, Afternoon, Sunset, Night };

/// A named colour, such as "sea" or "coral", as it looks in this light. Invalid for an unknown name.
[[nodiscard]] QColor colour(QStringView name, Light light);

} // namespace corvena::publisher::pictures
