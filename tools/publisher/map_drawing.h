#pragma once

#include <QImage>
#include <QPolygonF>

#include <optional>

namespace corvena::publisher {

/// What a map shows, in the kilometres of the islands' plane.
struct MapView {
    QPointF centre;
    double widthKm = 0;
    std::optional<QPointF> pin;
    QPolygonF course;
};

/// A pin at a web map's zoom level.
[[nodiscard]] MapView viewAround(QPointF pin, int zoom);
/// The whole of a shape, with room around it.
[[nodiscard]] MapView viewOf(const QPolygonF& shape);

/// The same upright drawing in two forms.
[[nodiscard]] QByteArray mapSvg(const MapView& view);
[[nodiscard]] QImage mapImage(const MapView& view);

} // namespace corvena::publisher
