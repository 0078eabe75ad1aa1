#pragma once

#include "platform/display/item.h"

#include <QColor>

namespace corvena {

inline constexpr auto systemBoldFont = "system-bold";

enum class Align { Left = Qt::AlignLeft, Center = Qt::AlignHCenter, Right = Qt::AlignRight };

struct TextSpec {
    QString text;
    /// The text wraps at the width. Given a height, it shrinks to fit and is centred in it;
    /// without one it is as tall as its lines.
    QRectF rect;
    QString font; ///< A font file among the resources, `systemBoldFont` or a family; empty for the default.
    int size = 16;
    QColor color = Qt::black;
    Align align = Align::Center;
    bool atBottom = false; ///< Of the height given, instead of centred in it.
};

/// Always plain text: markup in it is shown as it stands.
class Text : public Item {
public:
    Text() = default;
    explicit Text(const Item& item) : Item(item) {}

    void setText(const QString& text) const;
};

Text addText(const Item& parent, const TextSpec& spec);

} // namespace corvena
