/*
 * Describes a button drawn with two pictures and declares the function that makes it.
 */
#pragma once

#include "platform/display/item.h"
#include "platform/files.h"

namespace corvena {

struct PushButtonSpec {
    QString id;
    QRectF rect;
    File defaultImage;
    File pressedImage;
    Action onRelease;
};

Item addPushButton(const Item& parent, const PushButtonSpec& spec);

} // namespace corvena
