#pragma once

#include "platform/display/item.h"

namespace corvena {

/// Fades what lies under a chooser and, while it is covered, keeps every touch from it, so that nothing half
/// seen can be set off by mistake. Whatever is left outside `page`, such as the title bar, keeps working.
void setCovered(const Item& page, bool covered);

} // namespace corvena
