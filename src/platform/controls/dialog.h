#pragma once

#include "platform/display/item.h"

#include <QColor>

namespace corvena {

struct DialogSpec {
    QString title;
    QString text;
    QString button;
    QVariantMap buttonIcon;
    QColor accent{17, 110, 114};
    Action onButton;
};

/// A box with one button over a dimmed screen that takes no other touch. It stays until it is removed.
Item addDialog(const Item& parent, const DialogSpec& spec);

} // namespace corvena
