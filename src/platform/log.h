#pragma once

#include <QLoggingCategory>

/// All quiet by default; QT_LOGGING_RULES="corvena.*=true" switches them on.
namespace corvena {

Q_DECLARE_LOGGING_CATEGORY(analyticsLog)
Q_DECLARE_LOGGING_CATEGORY(deviceLog)
Q_DECLARE_LOGGING_CATEGORY(sceneLog)

} // namespace corvena
