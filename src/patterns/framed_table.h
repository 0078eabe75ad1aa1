#pragma once

#include "core/text_rules.h"
#include "patterns/page.h"

namespace corvena {

/// A table in the app's list colours inside a rounded frame, between the title bar and the near-me row and no
/// taller than `rows` rows need. `spec` gives the row height and the handlers. It starts without rows.
TableView addFramedTable(const PagePart& page, int rows, TableSpec spec);

/// The promotion badge at the right end of a row; answers the width that it takes.
qreal addPromotionBadge(const Item& row);

/// How the lists of names cut one that is too long.
inline constexpr Cut longAreaName{.longerThan = 28, .keep = 28, .ending = ".."};
inline constexpr Cut longRowName{.longerThan = 50, .keep = 36, .ending = ".."};

struct MarkerRow {
    QString caption;
    bool promoted = false;
};

struct MarkerListSpec {
    std::vector<MarkerRow> rows;
    int fontSize = 18;
    std::function<void(int index)> onChoose;
    /// Opened 500 ms after a tap.
    QString nextScene;
};

/// A list of names, each beside a ring that a tap fills.
void addMarkerList(const PagePart& page, const MarkerListSpec& spec);

} // namespace corvena
