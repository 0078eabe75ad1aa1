#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace corvena::publisher::pictures {

struct Lettering {
    QString text;
    QRect box;
    QColor ink;
    int largestSize = 0; ///< In pixels.
    Qt::Alignment alignment = Qt::AlignCenter;

    /// Wraps the text and shrinks it until it fits. What is still too long at the smallest size is cut off.
    void paint(QPainter& painter) const;
};

} // namespace corvena::publisher::pictures
