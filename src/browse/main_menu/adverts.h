#pragma once

#include "platform/action.h"

#include <QString>

#include <optional>
#include <vector>

namespace corvena {

struct Advert {
    double businessId; ///< 0 for a web advert.
    QString image;
    Millis stay;
    std::optional<double> lat, lon, acc;
    std::optional<QString> title;
    std::optional<QString> webUrl;
};

/// Leaves out an advert without a business id, and one whose image could replace a file that is no advert.
[[nodiscard]] std::vector<Advert> readAdverts(const QByteArray& answer);

} // namespace corvena
