/*
 * Declares the list scene that keeps each beach's id beside the picture list, so that a tapped row
 * can be traced back to its beach.
 */
#pragma once

#include "patterns/older/loading_bar.h"
#include "patterns/older/older_title_bar.h"
#include "patterns/picture_list.h"

namespace corvena {

/// The earlier list of an area's beaches: names and thumbnails, without distances.
class OlderBeachList : public Page {
public:
    OlderBeachList(App& app, Visit& visit);

    static void create(App& app, const Item& view) { addBackdrop(app, view, "bg1a.jpg"); }
    void didShow();
    void willHide() { mydata.lastPage = scene::olderBeachList; }

private:
    // After receive() both fields of each kept beach are filled.
    struct Beach {
        QString id;
        QString name;
    };

    void receive(const QByteArray& body);
    void buildList();
    void createList();
    void createTitleBar();
    void select(int index);

    OlderTitleBar titleBar_{*this};
    LoadingBar progress_{*this};
    ListLoader loader_{*this, Effect::FromTop};
    PictureList list_{*this};
    // Runs parallel to the entries of `list_`: row n there is element n here. Filter or reorder
    // both together.
    std::vector<Beach> beaches_;
    Subscription location_;
};

} // namespace corvena
