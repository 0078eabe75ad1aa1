#pragma once

#include "patterns/page.h"

namespace corvena {

struct Weather {
    QString icon;
    QString temperatureNow; ///< The first four characters of the degrees Celsius.
};

[[nodiscard]] std::optional<Weather> readWeather(const QByteArray& answer);

/// Fetches Corvena's weather and draws it into `parent` at the logo's right end. If anything fails, it draws
/// nothing.
void getWeatherInfo(const PagePart& page, const Item& parent);

} // namespace corvena
