/*
 * Paints the photos, logos, adverts and weather icons. Photos and icons are one drawing stretched
 * over a square. Logos and adverts are built in layers: a scene, a mount in the business's colours
 * that hides all but an opening, and the lettering on the mount. The seed alone decides the
 * colours and a logo's opening, and with the motif it decides the scene, so nothing needs to be
 * stored.
 */
#include "pictures.h"

#include "lettering.h"
#include "scene.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>

namespace corvena::publisher::pictures {
namespace {

/// A business's house colours. Both inks have a contrast of at least 4.5:1 against the ground.
struct Livery {
    // Written without alpha: QColor ignores that part of a QRgb and makes the colour opaque.
    QRgb ground;
    QRgb ink;
    QRgb accent;
};

Livery liveryOf(int seed) {
    static constexpr Livery liveries[] = {
        {.ground = 0x16365c, .ink = 0xffffff, .accent = 0xffd27a},
        {.ground = 0xfbefd5, .ink = 0x16365c, .accent = 0xb23f30},
        {.ground = 0x0b6670, .ink = 0xffffff, .accent = 0xfbe9c0},
        {.ground = 0xb53f36, .ink = 0xffffff, .accent = 0xfff0d0},
        {.ground = 0xe0edf2, .ink = 0x16365c, .accent = 0x0b6670},
        {.ground = 0x3d3566, .ink = 0xffffff, .accent = 0xffc2a0},
        {.ground = 0xffd98a, .ink = 0x16365c, .accent = 0x0a5a63},
    };
    // The cast comes before the remainder, so a negative seed still gives a valid index.
    return liveries[static_cast<unsigned>(seed) % std::size(liveries)];
}

/// A new picture of the given size, painted by `paint`. Null if the size is empty.
template <typename Paint>
QImage painted(QSize size, const QColor& ground, Paint paint) {
    // Only a ground that is not fully opaque needs an alpha channel. The weather icons take this
    // path.
    QImage image(size, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // An empty size gives a null image, on which no painter may be opened, so `paint` is not
    // called.
    if (!image.isNull()) {
        image.fill(ground);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paint(painter);
    }
    return image;
}

QImage square(const Drawing& drawing, int side, const QColor& ground) {
    return painted({side, side}, ground,
                   [&](QPainter& painter) { drawing.paint(painter, QRectF(0, 0, side, side)); });
}

/// Covers everything but `opening` with the livery's ground, and rims the opening.
void paintMount(QPainter& painter, const QRectF& whole, const QPainterPath& opening, const Livery& livery) {
    // A path fills by the odd-even rule unless told otherwise, so the rectangle around the opening
    // leaves the opening as a hole. The rim is stroked afterwards, half of its width on either
    // side of the edge.
    QPainterPath mount = opening;
    mount.addRect(whole);
    painter.fillPath(mount, QColor(livery.ground));
    painter.strokePath(opening, QPen(QColor(livery.accent), 7));
}

/// The opening of a logo that is 400 units square: a disc, an arch or the sky above a wave.
QPainterPath logoOpening(int seed) {
    QPainterPath opening;
    switch (static_cast<unsigned>(seed) % 3) {
    case 0:
        opening.addEllipse(QPointF(200, 150), 128, 128);
        break;
    case 1:
        opening.moveTo(72, 274);
        // Qt counts angles anticlockwise, so the sweep of -180 runs from the left over the top to
        // the right. arcTo() also draws the left wall, from (72, 274) up to the arc's start at
        // (72, 150).
        opening.arcTo(72, 22, 256, 256, 180, -180);
        opening.lineTo(328, 274);
        break;
    default:
        // The wave's other three sides run 10 units outside the picture, which keeps their rim out
        // of sight.
        opening.moveTo(-10, -10);
        opening.lineTo(-10, 276);
        opening.cubicTo(130, 236, 270, 312, 410, 268);
        opening.lineTo(410, -10);
    }
    opening.closeSubpath();
    return opening;
}

/// The smallest square that covers `area`. Scenes have more sky than ground to spare, so more is cut above.
QRectF squareOver(const QRectF& area) {
    // For the advert the visible opening is 480 by 320 at (800, 0). The side is 480, and the 160
    // spare units are split into 112 above and 48 below.
    const qreal side = std::max(area.width(), area.height());
    return {area.center().x() - side / 2, area.top() - (side - area.height()) * 0.7, side, side};
}

} // namespace

QImage photo(const QString& motif, int seed, int side) {
    return square(scene(motif, seed), side, Qt::white);
}

QImage logo(const QString& name, const QString& motif, int seed, int side) {
    const QRectF whole(0, 0, 400, 400);
    const Livery livery = liveryOf(seed);
    const QPainterPath opening = logoOpening(seed);
    return painted({side, side}, livery.ground, [&](QPainter& painter) {
        // From here on the picture measures 400 units a side whatever its size in pixels, which
        // the opening and the lettering's box count on.
        painter.setWindow(whole.toRect());
        // The scene has to come first: its square may reach beyond the opening, and the mount then
        // covers the excess. The name goes on top, in a box that starts below all three openings
        // and their rims.
        scene(motif, seed).paint(painter, squareOver(opening.boundingRect() & whole));
        paintMount(painter, whole, opening, livery);
        Lettering{.text = name, .box = {20, 292, 360, 92}, .ink = livery.ink, .largestSize = 54}.paint(
            painter);
    });
}

QImage advert(const QString& name, const QString& slogan, const QString& motif, int seed) {
    const QRect whole(0, 0, 1280, 320);
    const Livery livery = liveryOf(seed);
    QPainterPath opening;
    // The circle reaches past the right, upper and lower edges, so only its left part shows. It
    // starts at x = 800, clear of the text boxes, which end at 766.
    opening.addEllipse(QPointF(1130, 160), 330, 330);
    return painted(whole.size(), livery.ground, [&](QPainter& painter) {
        scene(motif, seed).paint(painter, squareOver(opening.boundingRect() & whole));
        paintMount(painter, whole, opening, livery);
        Lettering{.text = name,
                  .box = {56, 36, 710, 136},
                  .ink = livery.ink,
                  .largestSize = 88,
                  .alignment = Qt::AlignLeft | Qt::AlignBottom}
            .paint(painter);
        Lettering{.text = slogan,
                  .box = {56, 186, 710, 104},
                  .ink = livery.accent,
                  .largestSize = 46,
                  .alignment = Qt::AlignLeft | Qt::AlignTop}
            .paint(painter);
    });
}

QImage weatherIcon(const QString& code) {
    static const QMap<QString, QString> skies = {
        {"01", "clear"},   {"02", "fair"},  {"03", "cloudy"}, {"04", "overcast"}, {"09", "rain"},
        {"10", "showers"}, {"11", "storm"}, {"13", "snow"},   {"50", "mist"},
    };
    // Only the first two characters choose the sky and only a final "n" makes it night: "10n"
    // gives showers at night. Unknown or empty codes give a cloudy sky.
    const Drawing icon{.name = "weather/" + skies.value(code.left(2), "cloudy"),
                       .light = code.endsWith('n') ? Light::Night : Light::Noon};
    return square(icon, 128, Qt::transparent);
}

} // namespace corvena::publisher::pictures
