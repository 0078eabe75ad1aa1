#pragma once

#include "drive/pilot.h"
#include "platform/visit.h"
#include "support/printers.h"
#include "support/sightings.h"

#include <QImage>
#include <QTemporaryDir>

namespace corvena {

/// A PNG of `size` pixels, all of one colour.
[[nodiscard]] QByteArray pngOf(QSize size, const QColor& color, QImage::Format format = QImage::Format_RGB32);

/// A PNG of one colour, padded with zeros to `size` bytes where that is more; decoders read no further.
[[nodiscard]] QByteArray pictureBytes(const QColor& color, qsizetype size = 0);

/// Lets the workers run, by their events, until `done` holds; false if it never does.
[[nodiscard]] bool waitFor(const std::function<bool()>& done);

/// The platform without the app, on virtual time: 320 x 480 units and one visit to draw in.
class BarePlatform : public testing::Test {
protected:
    explicit BarePlatform(QSize pixels = {640, 960}, Time time = Time::Virtual);

    [[nodiscard]] QStringList texts() const { return namesOf(pilot.screen().texts); }
    [[nodiscard]] QColor colorAt(QPointF point);
    /// A finger that goes down at the first point, passes the others and lifts at the last.
    void touchAlong(const std::vector<QPointF>& path);
    /// How far a finger may move, in content units, and still tap.
    [[nodiscard]] qreal dragDistance() const;
    /// Writes a picture of one colour.
    void paint(const File& file, const QColor& color) const;

    QTemporaryDir dataDir;
    Platform platform;
    Pilot pilot;
    Visit visit;
    Toolkit& controls = visit.controls();
    const Item& layer = visit.layer();
    /// For handlers to note what happened, in order.
    QStringList log;

    [[nodiscard]] Action logs(const QString& entry) {
        return [this, entry] { log.append(entry); };
    }
    [[nodiscard]] QStringList takeLog() { return std::exchange(log, {}); }
};

} // namespace corvena
