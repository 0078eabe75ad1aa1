#pragma once

#include "platform/controls/theme.h"
#include "platform/display/stage.h"

namespace corvena {

[[nodiscard]] inline QString withLineBreaks(QString caption) {
    return caption.replace(u'|', u'\n');
}

/// An icon frame as Icon.qml takes it; empty for a frame that the theme doesn't have.
[[nodiscard]] inline QVariantMap iconFor(const Item& item, const Theme& theme, int frame) {
    QVariantMap icon = theme.icons.value(frame);
    if (!icon.isEmpty())
        icon.insert("family", fontFor(item, theme.iconFont, 1).family());
    return icon;
}

} // namespace corvena
