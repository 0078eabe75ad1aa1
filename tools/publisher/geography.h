#pragma once

#include "publisher/content.h"

#include <QPolygonF>

/// The islands as a plane. A point counts kilometres east and south of 35 N 20 W.
namespace corvena::publisher {

struct Island {
    QString name;
    QPolygonF coast;
};

struct Town {
    QString name;
    QPointF point;
};

/// A way between two towns, given by their indices.
struct Link {
    qsizetype from = 0;
    qsizetype to = 0;
    bool isFerry = false;
    QPolygonF course;
};

struct Geography {
    QList<Island> islands;
    QList<Town> towns;
    QList<Link> links;
    QHash<QString, QString> placeNamesByKey;
};

[[nodiscard]] const Geography& geography();

[[nodiscard]] QPointF pointOf(Position position);
[[nodiscard]] double distance(QPointF from, QPointF to);
[[nodiscard]] double length(const QPolygonF& course);
[[nodiscard]] const Town& nearestTown(QPointF point);

/// The shortest way by road and ferry.
[[nodiscard]] QPolygonF courseBetween(QPointF from, QPointF to);

/// Degrees and decimal minutes, such as "35° 01.86′ N, 19° 57.72′ W".
[[nodiscard]] QString nauticalText(Position position);

} // namespace corvena::publisher
