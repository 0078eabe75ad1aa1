#pragma once

#include "platform/display/display.h"

namespace corvena {

struct MyData;

/// The logical content area for a device.
[[nodiscard]] QSize contentSize(const QString& model, QSize pixels);

[[nodiscard]] inline bool isAppleModel(const QString& model) {
    return model.startsWith(u"iP");
}

/// Copies the display's metrics into `mydata`.
void readMetrics(MyData& mydata, const Metrics& metrics);

/// Sets `screen2` and `screenW`. The destination chooser draws the line for tall screens a little higher.
void setShapeFlags(MyData& mydata, double tallAbove = 1.95);

} // namespace corvena
