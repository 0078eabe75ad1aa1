/*
 * Holds a small map of islands, towns, roads and ferries in flat kilometre coordinates, and finds
 * courses across it. The map is read once from JSON; pointOf turns latitudes and longitudes into
 * points on the way in, so distances and curves are plain plane geometry. Links refer to towns by
 * index, which ties them to the order of the town list. courseBetween joins any two points through
 * the towns nearest to them.
 */
#include "publisher/geography.h"

#include "publisher/content_json.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace corvena::publisher {

namespace {

/// A closed Catmull-Rom curve through the corners.
QPolygonF rounded(const QList<QPointF>& corners) {
    constexpr int steps = 10;
    // Wraps past the last corner, which closes the curve.
    const auto corner = [&](qsizetype index) { return corners[index % corners.size()]; };
    QPolygonF curve;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPointF a = corner(i), b = corner(i + 1), c = corner(i + 2), d = corner(i + 3);
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            // Draws the stretch from b to c, with a and d giving the direction at its ends. At t =
            // 0 this is b itself; t = 1 would be c, which the next stretch adds, so steps stop
            // short of it.
            curve << b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
        }
    }
    return curve;
}

/// A gentle S between two points.
QPolygonF winding(QPointF from, QPointF to) {
    constexpr int steps = 24;
    const QPointF along = to - from;
    // The straight line turned by a right angle and equally long, so the bend scales with the
    // distance: over 100 km it reaches 3.5 km to one side at a quarter of the way and 3.5 km to
    // the other at three quarters.
    const QPointF across(-along.y(), along.x());
    QPolygonF course;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        course << from + t * along + 0.035 * std::sin(2 * std::numbers::pi * t) * across;
    }
    return course;
}

Island readIsland(const QJsonValue& value) {
    const auto readPoint = [](const QJsonValue& pair) { return pointOf(readPosition(pair)); };
    return {.name = value["name"].toString(), .coast = rounded(readList(value["coast"], readPoint))};
}

Town readTown(const QJsonValue& value) {
    return {.name = value["name"].toString(),
            .point = pointOf({.lat = value["lat"].toDouble(), .lon = value["lon"].toDouble()})};
}

QList<Link> readLinks(const QJsonValue& pairs, const QList<Town>& towns, bool isFerry) {
    const auto indexOf = [&](const QJsonValue& name) {
        // The names in the links must match those of the towns: an unknown one gives an index past
        // the end.
        return std::ranges::find(towns, name.toString(), &Town::name) - towns.begin();
    };
    return readList(pairs, [&](const QJsonValue& pair) {
        const qsizetype from = indexOf(pair[0]);
        const qsizetype to = indexOf(pair[1]);
        return Link{from, to, isFerry, winding(towns.at(from).point, towns.at(to).point)};
    });
}

Geography readGeography() {
    const QJsonValue file = readJson("geography.json");
    const QJsonValue places = readJson("places.json");

    Geography all;
    all.islands = readList(file["islands"], readIsland);
    // Quilena's first place is the island as a whole.
    all.towns = readList(places["corvena"], readTown) + readList(places["quilena"], readTown).mid(1);
    // Comes after the towns, because links store positions in that list.
    all.links = readLinks(file["roads"], all.towns, false) + readLinks(file["ferries"], all.towns, true);
    for (const QJsonValue place : places["older"].toArray())
        all.placeNamesByKey.insert(place["key"].toString(), place["name"].toString());
    return all;
}

QString degreesAndMinutes(double angle, QChar positive, QChar negative) {
    // Rounds once, in hundredths of a minute, before splitting, so that the minutes can't come out
    // as 60.00: 28.99999 gives 174000 and so 29° 00.00′.
    const long hundredths = std::lround(std::abs(angle) * 6000);
    return QString("%1° %2′ %3")
        .arg(hundredths / 6000)
        .arg(static_cast<double>(hundredths % 6000) / 100, 5, 'f', 2, '0')
        .arg(angle < 0 ? negative : positive);
}

} // namespace

const Geography& geography() {
    static const Geography all = readGeography();
    return all;
}

QPointF pointOf(Position position) {
    constexpr double kmPerDegreeEast = 91.1;
    constexpr double kmPerDegreeNorth = 111.2;
    // Kilometres east of 20° W and south of 35° N, so y grows downwards as on a screen: 34° N, 19°
    // W becomes (91.1, 111.2). One scale for the longitude serves all latitudes, which holds only
    // over a small area.
    return {(position.lon + 20) * kmPerDegreeEast, (35 - position.lat) * kmPerDegreeNorth};
}

double distance(QPointF from, QPointF to) {
    return QLineF(from, to).length();
}

double length(const QPolygonF& course) {
    double sum = 0;
    // Starts at the second point, so a course of one point or none has length 0.
    for (qsizetype i = 1; i < course.size(); ++i)
        sum += distance(course[i - 1], course[i]);
    return sum;
}

const Town& nearestTown(QPointF point) {
    // Needs at least one town. The result refers into geography's own list, which courseBetween
    // relies on to get an index from its address.
    return *std::ranges::min_element(geography().towns, {},
                                     [&](const Town& town) { return distance(town.point, point); });
}

QPolygonF courseBetween(QPointF from, QPointF to) {
    constexpr double walkKm = 1;
    const QList<Town>& towns = geography().towns;
    const qsizetype first = &nearestTown(from) - towns.data();
    const qsizetype last = &nearestTown(to) - towns.data();
    // Too near for roads to matter: goes directly.
    if (first == last || distance(from, to) < walkKm)
        return winding(from, to);

    // The best course to each town so far, improved until no link shortens any.
    QList<QPolygonF> best(towns.size());
    // Starting at the point itself counts the way to the first town. An empty course marks a town
    // not reached yet.
    best[first] << from;
    const auto improve = [&](qsizetype start, qsizetype end, const QPolygonF& leg) {
        const QPolygonF course = best[start] + leg;
        // An equally long course is no improvement; accepting it would keep the loop below running
        // for ever.
        if (best[start].isEmpty() || (!best[end].isEmpty() && length(best[end]) <= length(course)))
            return false;
        best[end] = course;
        return true;
    };
    // Goes over all links again after any change, since a town reached late may shorten the way to
    // one handled earlier. Roads and ferries count alike, by length.
    for (bool improved = true; improved;) {
        improved = false;
        for (const Link& link : geography().links) {
            improved |= improve(link.from, link.to, link.course);
            // A link is stored in one direction, so the way back needs its points reversed.
            improved |= improve(link.to, link.from, QList<QPointF>(link.course.rbegin(), link.course.rend()));
        }
    }
    return best[last] << to;
}

QString nauticalText(Position position) {
    return degreesAndMinutes(position.lat, 'N', 'S') + ", " + degreesAndMinutes(position.lon, 'E', 'W');
}

} // namespace corvena::publisher
