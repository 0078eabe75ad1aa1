/*
 * Sets up the platform without the app and supplies the helpers that tests share: reading colours,
 * touching along a path, waiting for workers and making pictures. Tests speak in content units,
 * and toWindow converts them to window pixels just before a point is used.
 */
#include "support/bare_platform.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <QTest>

namespace corvena {

BarePlatform::BarePlatform(QSize pixels, Time time)
    : platform(
          {.dataDir = dataDir.path(),
           .pixels = pixels,
           .location = LocationEvent{.latitude = 35, .longitude = -20},
           .connection = Connection::Wifi,
           .time = time,
           .driven = true},
          {.content = {320, 480}, .imageSuffixes = {{"@4x", 3}, {"@2x", 1.5}}, .defaultFont = "GOTHIC.TTF"}),
      pilot(platform, time), visit(platform, platform.display.sceneLayer()) {
    platform.themes.load("theme_3");
    platform.themes.load("theme_6");
    pilot.settle();
}

QColor BarePlatform::colorAt(QPointF point) {
    return pilot.shot().pixelColor(platform.display.toWindow(point).toPoint());
}

void BarePlatform::touchAlong(const std::vector<QPointF>& path) {
    pilot.press(path.front());
    // Visits the first point again after the press, which moves nothing. Points are rounded to
    // whole window pixels, and the 8 is a delay in milliseconds before each move.
    for (const QPointF point : path)
        QTest::mouseMove(&platform.display.window(), platform.display.toWindow(point).toPoint(), 8);
    pilot.release(path.back());
}

qreal BarePlatform::dragDistance() const {
    return QGuiApplication::styleHints()->startDragDistance();
}

bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer patience(60'000);
    // Gives up after a minute, so a condition that never holds fails the test instead of hanging
    // it.
    while (!done() && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Asked once more, so that a condition met by the last events still counts.
    return done();
}

QByteArray pngOf(QSize size, const QColor& color, QImage::Format format) {
    QImage image(size, format);
    // A new QImage has undefined pixels until it is filled.
    image.fill(color);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return png.data();
}

QByteArray pictureBytes(const QColor& color, qsizetype size) {
    // Pads but never cuts: a size below the length of the PNG, such as the default 0, leaves it
    // unchanged.
    return pngOf({16, 16}, color).leftJustified(size, '\0');
}

void BarePlatform::paint(const File& file, const QColor& color) const {
    // A failed assertion leaves only this helper; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(platform.files.write(file, pictureBytes(color)));
}

} // namespace corvena
