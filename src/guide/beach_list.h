#pragma once

#include "patterns/place_list.h"
#include "patterns/title_bar.h"

namespace corvena {

/// The beaches of the chosen area, with their distances.
class BeachList : public Page {
public:
    BeachList(App& app, Visit& visit);

    void didShow();
    void willHide() { mydata.lastPage = scene::beachList; }

private:
    void receive(const QByteArray& body);
    void buildList();

    TitleBar titleBar_{*this};
    ListLoader loader_{*this, Effect::FromTop};
    PlaceList list_;
    Subscription location_;
};

/// How a beach list's back and home buttons leave it. Quilena has no area list to go back to.
void leaveBeachListBack(const PagePart& page);
void leaveBeachListHome(const PagePart& page);

} // namespace corvena
