#pragma once

#include "platform/display/item.h"

namespace corvena {

struct ScrollViewSpec {
    QRectF rect;
    Qt::Orientation direction = Qt::Vertical;
    qreal length = 0; ///< Of the content, along the direction.
    Action onPress;   ///< A touch that no child takes.
    Action onDragStart;
    Action onDragEnd;
};

/// A window on longer content, scrolled by finger, flick and wheel. It draws no background.
class ScrollView : public Item {
public:
    ScrollView() = default;
    explicit ScrollView(const Item& item) : Item(item) {}

    /// The parent of whatever scrolls.
    [[nodiscard]] Item content() const { return part("contentItem"); }
    /// Makes the content at least this long.
    void growTo(qreal length) const;
};

ScrollView addScrollView(const Item& parent, const ScrollViewSpec& spec);

} // namespace corvena
