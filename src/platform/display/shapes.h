#pragma once

#include "platform/display/item.h"

#include <QColor>

#include <optional>

namespace corvena {

/// An invisible parent that moves, hides and removes its children together.
Item addGroup(const Item& parent, const QRectF& rect = {});

struct ShapeSpec {
    QRectF rect;
    QColor fill = Qt::transparent;
    /// With this the fill is a gradient from `fill` at the top to this colour at the bottom.
    std::optional<QColor> fillBottom;
    qreal radius = 0;
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0;
};

/// A rectangle; a thin one serves as a line.
Item addShape(const Item& parent, const ShapeSpec& spec);

struct RadialGradientSpec {
    QRectF rect;
    QColor inner;
    QColor outer;
    QPointF centre{0.5, 0.5}; ///< As shares of the rectangle, like `radius`.
    qreal radius = 0.5;
    qreal aspect = 1; ///< The glow's width over its height.
};

Item addRadialGradient(const Item& parent, const RadialGradientSpec& spec);

} // namespace corvena
