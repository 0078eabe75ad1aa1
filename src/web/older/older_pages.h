#pragma once

#include "web/older/older_web_page.h"

namespace corvena {

/// A business's profile on a social network.
extern const WebPageSpec socialProfilePage;
/// The earlier form of a business's own web site.
extern const OlderWebPageSpec olderBusinessSitePage;
/// The publisher's picture of a place's map.
extern const OlderWebPageSpec mapImagePage;

} // namespace corvena
