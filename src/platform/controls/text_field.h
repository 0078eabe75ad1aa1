#pragma once

#include "platform/display/item.h"

#include <QColor>

namespace corvena {

struct TextFieldSpec {
    QRectF rect;
    QString text;
    QString placeholder; ///< Shown while the field is empty.
    QColor color = Qt::black;
    int size = 18;
    bool takesKeyboard = false;
    std::function<void(const QString&)> onEdit;
    std::function<void(const QString&)> onSubmit;
};

/// A single line of input, without background.
Item addTextField(const Item& parent, const TextFieldSpec& spec);

} // namespace corvena
