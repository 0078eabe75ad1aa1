#include "publisher/largest_photo.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace corvena::publisher {

QByteArray largestPhoto() {
    // 1640 x 1640 pixels of three bytes each come to a little under 8 MiB.
    QImage noise(1640, 1640, QImage::Format_RGB32);
    QRandomGenerator random(24);
    for (int row = 0; row < noise.height(); ++row)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(row)), noise.width());
    QBuffer photo;
    noise.save(&photo, "PNG", 100);
    return photo.data();
}

} // namespace corvena::publisher
