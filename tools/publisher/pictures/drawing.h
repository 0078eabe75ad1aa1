#pragma once

#include "palette.h"

#include <QRectF>
#include <QStringList>

class QPainter;

namespace corvena::publisher::pictures {

/// One variation of an SVG template under art/. A template is SVG Tiny with these additions:
///
///     $sea                          the palette's colour of that name
///     {a|b|c}                       one of the alternatives, which may be empty
///     {10..40}                      a whole number in that range
///     [day|night]                   the alternative for the light; also [day|twilight|night]
///     <use href="sky/cloud" .../>   that template, varied anew, in a group with the remaining attributes;
///                                   nothing if the name is empty
///
/// Scenes are 400 units square with the horizon at 200. Props stand on their origin.
struct Drawing {
    QString name; ///< The path below art/, without ".svg".
    Light light = Light::Noon;
    unsigned seed = 0;
    bool mirrored = false;

    /// Stretches the drawing over `bounds`.
    void paint(QPainter& painter, const QRectF& bounds) const;
};

/// The names of the drawings in one folder of art/, in alphabetical order.
[[nodiscard]] QStringList drawingsIn(const QString& folder);

} // namespace corvena::publisher::pictures
