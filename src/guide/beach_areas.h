#pragma once

#include "patterns/title_bar.h"

namespace corvena {

/// The fixed list of the island's beach areas.
class BeachAreas : public Page {
public:
    using Page::Page;

    void didShow();
    void willHide() { mydata.lastPage = scene::beachAreas; }

private:
    void createMenu();

    TitleBar titleBar_{*this};
};

/// The beach scenes' title, which has a size of its own.
void setBeachTitle(TitleBar& titleBar, const QString& text, int size);

} // namespace corvena
