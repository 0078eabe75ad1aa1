#pragma once

#include "patterns/older/older_title_bar.h"

namespace corvena {

/// The earlier list of places, with check boxes that switch the island. A place opens its map image.
class OlderPlacesList : public Page {
public:
    OlderPlacesList(App& app, Visit& visit) : Page(app, visit) { mydata.lastAdv.reset(); }

    static void create(App& app, const Item& view);
    void didShow();

private:
    void createBars();
    void chooseIsland(int code);
    void createList();
    void createTitle();
    void select(int row);
    [[nodiscard]] int fontSize() const { return static_cast<int>(40 * mydata._W / 640); }

    OlderTitleBar titleBar_{*this};
};

} // namespace corvena
