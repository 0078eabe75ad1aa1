/*
 * Builds captions from the `Caption` QML type, handing it the whole spec as initial properties;
 * later text changes go through the same `text` property.
 */
#include "platform/display/text.h"

#include "platform/display/stage.h"

namespace corvena {

void Text::setText(const QString& text) const {
    set("text", text);
}

Text addText(const Item& parent, const TextSpec& spec) {
    // A rect of height 40 makes `shrinks` true; height 0, as in a default rect, makes it false and
    // leaves the height to the item.
    return Text(
        spawn(parent, "Caption", spec.rect,
              {{"text", spec.text},
               {"font", fontFor(parent, spec.font, spec.size)},
               {"color", spec.color},
               {"align", static_cast<int>(spec.align)},
               {"verticalAlignment", static_cast<int>(spec.atBottom ? Qt::AlignBottom : Qt::AlignVCenter)},
               {"shrinks", spec.rect.height() > 0}}));
}

} // namespace corvena
