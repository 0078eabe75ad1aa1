/*
 * Builds groups, boxes and glows under a parent; an empty parent gives an empty item. Boxes are
 * drawn by QML, while a glow is painted once into a picture that its item stretches.
 */
#include "platform/display/shapes.h"

#include "platform/display/picture_item.h"
#include "platform/display/stage.h"

#include <QPainter>

namespace corvena {

Item addGroup(const Item& parent, const QRectF& rect) {
    return parent ? adopt(parent, new QQuickItem, rect) : Item();
}

Item addShape(const Item& parent, const ShapeSpec& spec) {
    return spawn(parent, "Box", spec.rect,
                 {{"fill", spec.fill},
                  {"fillBottom", spec.fillBottom.value_or(spec.fill)},
                  {"radius", spec.radius},
                  {"outline", spec.outline},
                  {"outlineWidth", spec.outlineWidth}});
}

Item addRadialGradient(const Item& parent, const RadialGradientSpec& spec) {
    if (!parent)
        return {};
    // A gradient has no detail, so a small picture stretches to any size unnoticed.
    constexpr int side = 384;
    // Centred on the origin, so that the scaling below widens the glow without moving its centre.
    QRadialGradient gradient(QPointF(), spec.radius * side);
    gradient.setStops({{0, spec.inner}, {1, spec.outer}});
    QBrush brush(gradient);
    // The scaling acts before the move: radius 0.5 and aspect 2 reach 384 pixels across and 192
    // down.
    brush.setTransform(
        QTransform::fromTranslate(spec.centre.x() * side, spec.centre.y() * side).scale(spec.aspect, 1));

    QImage image(side, side, QImage::Format_RGB32);
    // The temporary painter ends with this statement, before the image is moved away.
    QPainter(&image).fillRect(image.rect(), brush);
    return adopt(parent, new PictureItem(std::move(image), {}), spec.rect);
}

} // namespace corvena
