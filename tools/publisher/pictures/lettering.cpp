#include "lettering.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <mutex>

namespace corvena::publisher::pictures {
namespace {

constexpr int smallestSize = 8;

QFont posterFont(int pixelSize) {
    static const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(":/pictures/lettering.otf"));
    QFont font(families);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

void Lettering::paint(QPainter& painter) const {
    // The server paints each picture on its connection's thread, and Qt's fonts, first used on several
    // threads at once, now and then corrupted the heap; lettering takes its turn.
    static std::mutex fonts;
    const std::scoped_lock oneAtATime(fonts);
    const int flags = static_cast<int>(alignment.toInt()) | Qt::TextWordWrap;
    const auto fitsAt = [&](int size) {
        const QRect needed = QFontMetrics(posterFont(size)).boundingRect(box, flags, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };

    int size = largestSize;
    while (size > smallestSize && !fitsAt(size))
        size = size * 15 / 16;
    painter.setFont(posterFont(std::max(size, smallestSize)));
    painter.setPen(ink);
    painter.drawText(box, flags, text);
}

} // namespace corvena::publisher::pictures
