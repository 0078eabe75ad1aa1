#pragma once

#include "patterns/layout.h"

namespace corvena {

/// The main menu's bands, from top to bottom.
struct MenuLayout {
    explicit MenuLayout(const Layout& layout)
        : logo(layout.across(layout.titleBar.bottom(), layout.screen.width() / 4)),
          banner(logo.translated(0, logo.height())),
          promotions(layout.across(layout.nearMeRow.top() - 38, 38)),
          grid(layout.between(banner.bottom(), promotions.top())) {}

    QRectF logo;
    QRectF banner;
    QRectF promotions;
    QRectF grid;
};

} // namespace corvena
