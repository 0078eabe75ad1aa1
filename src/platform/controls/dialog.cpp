/*
 * Spawns a dialog as large as the screen, connects its button and fades it in, leaving the removal
 * to the caller.
 */
#include "platform/controls/dialog.h"

#include "platform/display/stage.h"

namespace corvena {

Item addDialog(const Item& parent, const DialogSpec& spec) {
    const Stage* stage = Stage::of(parent);
    // Without a stage there is no screen size to use, so the caller gets an empty Item.
    if (!stage)
        return {};
    Item dialog = spawn(parent, "Dialog", stage->metrics().screen,
                        {{"title", spec.title},
                         {"message", spec.text},
                         {"button", spec.button},
                         {"buttonIcon", spec.buttonIcon},
                         {"accent", spec.accent},
                         {"font", fontFor(parent, {}, 16)}});
    dialog.on("chosen", spec.onButton);
    dialog.fadeIn(120ms);
    return dialog;
}

} // namespace corvena
