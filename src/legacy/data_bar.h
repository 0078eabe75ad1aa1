#pragma once

#include "core/text_rules.h"
#include "platform/controls/toolkit_controls.h"

namespace corvena {

/// The progress bar of the legacy scenes, at its start value.
[[nodiscard]] inline ProgressSpec dataBar(const QString& name, const QRectF& rect,
                                          std::optional<QColor> color = {}) {
    return {.name = name, .rect = rect, .value = 0.1, .color = color, .label = [](qreal value) -> QString {
                return "Data: " + numberText(value * 100) + u'%';
            }};
}

} // namespace corvena
