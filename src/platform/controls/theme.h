#pragma once

#include "platform/files.h"

#include <QColor>
#include <QHash>
#include <QVariantMap>

#include <vector>

namespace corvena {

/// The look of one kind of control.
struct Style {
    QColor fill = Qt::transparent;
    QColor ink = Qt::black;
    QColor accent = Qt::gray; ///< The "on" part of a toggle or bar, and the wash over a pressed control.
    QColor outline = Qt::transparent;
    qreal radius = 0;
    qreal padding = 0;
    QString font;
    int fontSize = 16;
};

struct Theme {
    QString name;
    QHash<QString, Style> styles;
    QString iconFont;
    /// By frame number: the "glyph", and perhaps its own "ink" or the colour of a "tile" behind it.
    QHash<int, QVariantMap> icons;
};

class Themes {
public:
    explicit Themes(const Files& files) : files_(files) {}

    /// Reads themes/`name`/theme.json. The first theme loaded is the default.
    void load(const QString& name);
    /// The default theme for a name that was never loaded.
    [[nodiscard]] const Theme& operator[](const QString& name) const;

private:
    const Files& files_;
    std::vector<Theme> themes_;
};

} // namespace corvena
