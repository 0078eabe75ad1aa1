/*
 * Spawns a scroller and connects its touch and drag signals to the handlers given.
 */
#include "platform/controls/scroll_view.h"

#include "platform/display/stage.h"

namespace corvena {

// The content never shrinks: at 900, a call with 600 changes nothing and one with 1200 makes it
// 1200.
void ScrollView::growTo(qreal length) const {
    set("length", std::max(length, get("length").toReal()));
}

ScrollView addScrollView(const Item& parent, const ScrollViewSpec& spec) {
    ScrollView view(spawn(parent, "Scroller", spec.rect,
                          {{"sideways", spec.direction == Qt::Horizontal}, {"length", spec.length}}));
    view.onTouch({.onPress = spec.onPress});
    view.on("dragStarted", spec.onDragStart);
    view.on("dragEnded", spec.onDragEnd);
    return view;
}

} // namespace corvena
