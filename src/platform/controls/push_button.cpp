/*
 * Spawns a button, puts a picture on each of its two faces and calls the handler on tap.
 */
#include "platform/controls/push_button.h"

#include "platform/display/picture.h"
#include "platform/display/stage.h"

namespace corvena {

Item addPushButton(const Item& parent, const PushButtonSpec& spec) {
    Item button = spawn(parent, "PushButton", spec.rect);
    // Starts at 0, 0, as the button's own rectangle already holds the position.
    const QRectF whole({}, spec.rect.size());
    addImage(button.part("restFace"), {.file = spec.defaultImage, .rect = whole});
    addImage(button.part("pressedFace"), {.file = spec.pressedImage, .rect = whole});
    button.setName(spec.id);
    button.onTouch({.onTap = spec.onRelease});
    return button;
}

} // namespace corvena
