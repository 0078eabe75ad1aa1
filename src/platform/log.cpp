/*
 * Defines the categories with a warning threshold, which drops debug and info messages.
 */
#include "platform/log.h"

namespace corvena {

Q_LOGGING_CATEGORY(analyticsLog, "corvena.analytics", QtWarningMsg)
Q_LOGGING_CATEGORY(deviceLog, "corvena.device", QtWarningMsg)
Q_LOGGING_CATEGORY(sceneLog, "corvena.scenes", QtWarningMsg)

} // namespace corvena
