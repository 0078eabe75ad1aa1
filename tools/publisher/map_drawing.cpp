/*
 * Draws the islands' map and returns it as SVG or as an image. Both forms run the same MapPainter
 * over a canvas of 360 by 640 units. Its constructor derives the transform from kilometres to
 * canvas units, and paint() then lays the layers from the sea upwards, each over the ones before.
 * The course's start and the pin record their rectangles in taken_, which is why they come before
 * the labels that have to avoid them.
 */
#include "publisher/map_drawing.h"

#include "publisher/geography.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgGenerator>

#include <cmath>

namespace corvena::publisher {

namespace {

constexpr QRect canvas(0, 0, 360, 640);

constexpr QColor sea(0x8f, 0xd0, 0xd6);
constexpr QColor shallows(255, 255, 255, 50);
constexpr QColor sand(0xf2, 0xd9, 0x9c);
constexpr QColor land(0xf7, 0xf1, 0xe0);
constexpr QColor hills(0x7f, 0xb0, 0x69, 48);
constexpr QColor roofs(0xe6, 0xc3, 0xa8);
constexpr QColor kerb(0xd2, 0xbf, 0x98);
constexpr QColor white(255, 255, 255);
constexpr QColor navy(0x12, 0x30, 0x4f);
constexpr QColor teal(0x0b, 0x66, 0x6d);
constexpr QColor coral(0xe8, 0x60, 0x4a);

QPen stroke(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    return {colour, width, style, Qt::RoundCap, Qt::RoundJoin};
}

// Keeps references, so the painter and the view must outlive it. Nothing clears taken_, so a
// second paint() would find the label places occupied.
class MapPainter {
public:
    // The view's width must be above zero, as it is a divisor: 12 km across gives 360 / 12 = 30
    // units per kilometre.
    MapPainter(QPainter& painter, const MapView& view)
        : painter_(painter), view_(view), pixelsPerKm_(canvas.width() / view.widthKm) {
        // The last call acts first: the view's centre moves to the origin, is scaled, then lands
        // at (180, 320). No axis is flipped, since both planes count downwards, or south, as
        // positive.
        toCanvas_.translate(canvas.width() / 2.0, canvas.height() / 2.0)
            .scale(pixelsPerKm_, pixelsPerKm_)
            .translate(-view.centre.x(), -view.centre.y());
    }

    void paint() {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.fillRect(canvas, sea);
        for (const Island& island : geography().islands)
            paintIsland(island);
        for (const Town& town : geography().towns)
            paintHouses(town);
        paintLinks();
        paintCourse();
        paintPin();
        paintLabels();
    }

private:
    void use(const QPen& pen, const QBrush& brush = Qt::NoBrush) {
        painter_.setPen(pen);
        painter_.setBrush(brush);
    }

    void paintIsland(const Island& island) {
        const QPolygonF coast = toCanvas_.map(island.coast);
        // A line is centred on the coast, so these reach 0.65 and 0.3 km out to sea. Where they
        // overlap, the translucent white adds up; the land fill then hides their inner halves.
        for (const double widthKm : {1.3, 0.6}) {
            use(stroke(shallows, widthKm * pixelsPerKm_));
            painter_.drawPolygon(coast);
        }
        use(stroke(sand, 0.1 * pixelsPerKm_), land);
        painter_.drawPolygon(coast);

        // The contours are the coast, shrunk towards the middle.
        const QPointF middle = coast.boundingRect().center();
        use(Qt::NoPen, hills);
        for (const double size : {0.84, 0.64, 0.44, 0.24}) {
            QTransform shrink;
            // Scaling happens about the middle; without the two moves the contours would slide
            // towards the canvas's corner.
            shrink.translate(middle.x(), middle.y()).scale(size, size).translate(-middle.x(), -middle.y());
            painter_.drawPolygon(shrink.map(coast));
        }
    }

    void paintHouses(const Town& town) {
        constexpr int reach = 5;
        constexpr double blockKm = 0.13;
        // The margin keeps towns just outside the canvas, whose blocks may still show at its edge.
        if (!canvas.adjusted(-100, -100, 100, 100).contains(toCanvas_.map(town.point).toPoint()))
            return;
        use(Qt::NoPen, roofs);
        // A fixed seed gives a town the same houses in every drawing.
        QRandomGenerator random(static_cast<quint32>(town.name.size()));
        // All towns share one slanted street grid, so that the blocks of neighbours never overlap.
        const QTransform grid = QTransform().rotate(28).scale(blockKm, blockKm);
        // The inverse turns kilometres into grid cells, and rounding snaps the town to a cell that
        // the shared grid has for all. Blocks fill 0.76 of a cell, which leaves streets of 0.24 x
        // 0.13 km, about 31 m.
        const QPoint middle = grid.inverted().map(town.point).toPoint();
        for (int row = -reach; row <= reach; ++row) {
            for (int column = -reach; column <= reach; ++column) {
                const QPolygonF block =
                    grid.map(QPolygonF(QRectF(middle + QPoint(column, row), QSizeF(0.76, 0.76))));
                // Each block draws its own limit between 2.2 and 5.2 cells, so the town is dense
                // inside and frays outwards: a block at (3, 4) is 5 cells away and needs a draw
                // above 2.8. Drawing before the land test keeps the random sequence independent of
                // the coast.
                if (std::hypot(row, column) < 2.2 + random.bounded(3.0) &&
                    std::ranges::all_of(block, isOnLand))
                    painter_.drawPolygon(toCanvas_.map(block));
            }
        }
    }

    static bool isOnLand(QPointF point) {
        return std::ranges::any_of(geography().islands, [&](const Island& island) {
            return island.coast.containsPoint(point, Qt::OddEvenFill);
        });
    }

    void paintLinks() {
        const auto draw = [&](bool ferries, const QPen& pen) {
            use(pen);
            for (const Link& link : geography().links) {
                if (link.isFerry == ferries)
                    painter_.drawPolyline(toCanvas_.map(link.course));
            }
        };
        // At 30 units per kilometre, 0.06 km would be 1.8, so the road is raised to 2.
        const double width = std::clamp(0.06 * pixelsPerKm_, 2.0, 6.0);
        draw(true, stroke(teal, 1.2, Qt::DashLine));
        // All kerbs go down before any road surface, or the kerb of one road would cut across
        // another at a junction.
        draw(false, stroke(kerb, width + 1.6));
        draw(false, stroke(white, width));
    }

    void paintCourse() {
        if (view_.course.isEmpty())
            return;
        const QPolygonF course = toCanvas_.map(view_.course);
        for (const QPen& pen : {stroke(white, 8), stroke(teal, 5)}) {
            use(pen);
            painter_.drawPolyline(course);
        }
        use(stroke(white, 3), navy);
        painter_.drawEllipse(course.first(), 7, 7);
        // Only the start is reserved; labels may lie across the rest of the course.
        taken_ << QRectF(course.first() - QPointF(7, 7), QSizeF(14, 14));
    }

    void paintPin() {
        if (!view_.pin)
            return;
        const QPointF tip = toCanvas_.map(*view_.pin);
        // The outline starts at the origin, which is the pin's tip, and runs clockwise round a
        // head of radius 12 centred 23 above it. Moving the path then puts the tip on the point.
        QPainterPath pin;
        pin.cubicTo(-5, -10, -12, -15, -12, -23);
        pin.arcTo(QRectF(-12, -35, 24, 24), 180, -180);
        pin.cubicTo(12, -15, 5, -10, 0, 0);
        pin.translate(tip);
        use(stroke(white, 2), coral);
        painter_.drawPath(pin);
        use(Qt::NoPen, white);
        painter_.drawEllipse(tip - QPointF(0, 23), 4.5, 4.5);
        taken_ << pin.boundingRect();
    }

    void paintLabels() {
        // The town at the pin has the first claim on room.
        QList<Town> towns = geography().towns;
        if (view_.pin)
            towns.prepend(nearestTown(*view_.pin));
        for (qsizetype i = 0; i < towns.size(); ++i) {
            // With a pin, its town stands in the list twice, and the later entry is skipped by
            // name.
            if (i == 0 || towns[i].name != towns[0].name)
                paintLabel(towns[i].name, towns[i].point, 12, navy);
        }
        constexpr double beachesUpToKm = 12.5;
        // Zoom 12 shows 12 km and gets beach labels; zoom 11 shows 12 / 0.78 = 15.4 km and gets
        // none.
        if (view_.widthKm > beachesUpToKm)
            return;
        for (const Beach& beach : content().beaches)
            paintLabel(beach.name, pointOf(beach.position), 10, teal);
    }

    /// Below its point or else above it, and not at all where it would be cut off or cover something.
    void paintLabel(const QString& text, QPointF point, int size, const QColor& colour) {
        QFont font("TeX Gyre Adventor");
        font.setPixelSize(size);
        font.setBold(true);
        font.setHintingPreference(QFont::PreferNoHinting);
        // As outlines, the letters have exact bounds to test for room, and the SVG needs no font
        // where it is shown.
        QPainterPath letters;
        letters.addText(0, 0, font, text);
        const QPointF anchor = toCanvas_.map(point);
        for (const double offset : {17.0, -16.0}) {
            const QPainterPath label =
                letters.translated(anchor + QPointF(0, offset) - letters.boundingRect().center());
            const QRectF room = label.boundingRect().adjusted(-3, -3, 3, 3);
            if (!isFree(room))
                continue;
            painter_.strokePath(label, stroke(white, 3));
            painter_.fillPath(label, colour);
            taken_ << room;
            paintDot(anchor, colour);
            return;
        }
    }

    // Where the pin, the label's own room or another mark covers the spot, the label stands
    // without a dot.
    void paintDot(QPointF centre, const QColor& colour) {
        const QRectF dot(centre - QPointF(3, 3), QSizeF(6, 6));
        if (!isFree(dot))
            return;
        use(stroke(white, 1.5), colour);
        painter_.drawEllipse(dot);
        taken_ << dot;
    }

    bool isFree(const QRectF& room) const {
        return QRectF(canvas).contains(room) &&
               std::ranges::none_of(taken_, [&](const QRectF& other) { return other.intersects(room); });
    }

    QPainter& painter_;
    const MapView& view_;
    double pixelsPerKm_;
    QTransform toCanvas_;
    QList<QRectF> taken_;
};

} // namespace

// Each zoom step narrows the view by 22 percent: zoom 16 shows 12 x 0.78^4 = 4.4 km. Levels
// outside 6 to 20 count as the nearest of these.
MapView viewAround(QPointF pin, int zoom) {
    // The steps are far gentler than a real map's, which would show little of so plain a drawing.
    constexpr double widthKmAtZoom12 = 12;
    return {
        .centre = pin, .widthKm = widthKmAtZoom12 * std::pow(0.78, std::clamp(zoom, 6, 20) - 12), .pin = pin};
}

// The larger need decides: a shape 2 km wide and 4 km high asks for 2.6 and 6 km, so the view is 6
// km wide. The minimum of 1.1 keeps a single point from giving a width of zero. Pin and course
// stay empty.
MapView viewOf(const QPolygonF& shape) {
    const QRectF bounds = shape.boundingRect();
    return {.centre = bounds.center(),
            .widthKm = std::max({1.1, 1.3 * bounds.width(), 1.5 * bounds.height()})};
}

QByteArray mapSvg(const MapView& view) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(canvas.size());
    generator.setViewBox(canvas);
    QPainter painter(&generator);
    MapPainter(painter, view).paint();
    // The generator completes the document when painting ends, so the buffer must be read after
    // this.
    painter.end();
    return buffer.data();
}

QImage mapImage(const MapView& view) {
    constexpr int scale = 3;
    // The new image's pixels are undefined until the sea is painted over the whole canvas.
    QImage image(canvas.size() * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    MapPainter(painter, view).paint();
    painter.end();
    return image;
}

} // namespace corvena::publisher
