#pragma once

#include "patterns/place_list.h"
#include "patterns/title_bar.h"

namespace corvena {

/// The listing and the search results: both ask for listing records, show them as rows with distances and
/// open the business page. They differ in their address, their title and when each step comes.
class BusinessList : public Page {
public:
    static void load(App& app) { app.platform.scenes.setRebuild(false); }

protected:
    struct Traits {
        const char* scene;
        const char* noListing;
        bool showsBadges;
        bool reloadsOnPull;
    };

    BusinessList(App& app, Visit& visit, const Traits& traits);

    /// Sends the request and makes the buttons. `buildList` runs 100 ms after an answer with records.
    void start(const QString& address, Action buildList);
    /// The near-me switch opens the scene again, to list anew.
    void createNearMeRow(bool ignoresLocation);

    TitleBar titleBar{*this};
    ListLoader loader{*this, Effect::CrossFade};
    PlaceList list;

private:
    void receive(const QByteArray& body, const Action& buildList);
    void openBusiness(const Place& place);
    void leaveFor(const QString& name);
    void listenForResume();

    Traits traits_;
    Subscription location_;
};

} // namespace corvena
