/*
 * Spawns a one-line input from its spec and passes the current text to the spec's handlers on each
 * edit and on submission.
 */
#include "platform/controls/text_field.h"

#include "platform/display/stage.h"

namespace corvena {

Item addTextField(const Item& parent, const TextFieldSpec& spec) {
    Item field = spawn(parent, "Field", spec.rect,
                       {{"text", spec.text},
                        {"placeholderText", spec.placeholder},
                        {"color", spec.color},
                        {"font", fontFor(parent, {}, spec.size)}});
    // The inner lambda copies the field and the handler, because it runs long after this call has
    // returned.
    const auto withText = [&field](const auto& handler) -> Action {
        return [field, handler] { callIfSet(handler, field.get("text").toString()); };
    };
    field.on("textEdited", withText(spec.onEdit));
    field.on("accepted", withText(spec.onSubmit));
    if (field && spec.takesKeyboard)
        field.native()->forceActiveFocus();
    return field;
}

} // namespace corvena
