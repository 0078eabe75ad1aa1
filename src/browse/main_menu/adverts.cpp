/*
 * Turns the server's answer into the adverts for the banner, skipping records whose id is missing
 * or whose image name doesn't pass.
 */
#include "browse/main_menu/adverts.h"

#include "core/photo_cache.h"
#include "core/record.h"

#include <QStringList>

#include <algorithm>

namespace corvena {
namespace {

// The dot is asked for on its own, because section() returns the whole name when there is none,
// and a file called just "png" would pass. Case doesn't matter: "Sun.JPG" is accepted.
bool isAdvertImageName(const QString& name) {
    static const QStringList extensions{"png", "jpg", "jpeg", "gif", "webp"};
    return isPlainFileName(name) && name.contains(u'.') &&
           extensions.contains(name.section(u'.', -1).toLower()) &&
           name.toLower() != photo_cache::placeholderCopy;
}

// A missing, zero or negative figure gives 5 s. 0.02 is raised to 0.1 and gives 100 ms; 2.5 gives
// 2500 ms.
Millis stayOf(std::optional<double> seconds) {
    if (!seconds || *seconds <= 0)
        return 5s;
    // The bounds keep a wild figure from flooding the server or overflowing the clock.
    return Millis(qRound(std::clamp(*seconds, 0.1, 86400.0) * 1000));
}

} // namespace

std::vector<Advert> readAdverts(const QByteArray& answer) {
    std::vector<Advert> adverts;
    for (const Record& record : readRecords(answer, std::identity()))
        if (const auto id = record.number(2); id && isAdvertImageName(record.exactOrEmpty(5)))
            adverts.push_back({.businessId = *id,
                               .image = record.exactOrEmpty(5),
                               .stay = stayOf(record.number(6)),
                               .lat = record.number(7),
                               .lon = record.number(8),
                               .acc = record.number(9),
                               .title = record.text(10),
                               .webUrl = record.link(11)});
    return adverts;
}

} // namespace corvena
