#pragma once

#include "web/web_page.h"

namespace corvena {

/// The route to a business or a beach.
extern const WebPageSpec directionsPage;
/// A business's own web site.
extern const WebPageSpec businessSitePage;
/// The address of an advert that belongs to no business.
extern const WebPageSpec webAdvertPage;
/// The publisher's information page in the current language.
extern const WebPageSpec informationPage;
/// One of the options window's links.
extern const WebPageSpec linksPage;
/// A place on the web map.
extern const WebPageSpec mapPage;

} // namespace corvena
