#pragma once

#include "catalogue/catalogue.h"
#include "patterns/page.h"

namespace corvena {

/// The first scene. It sets up the app-wide services, compares the stored catalogue version with the server's
/// and leads on to the first run, an update or the destination chooser.
class Splash : public Scene {
public:
    explicit Splash(App& app);

private:
    void create(const Item& view) override;
    void willShow(Visit& visit) override;
    void didShow(Visit& visit) override;

    void requestVersion(Visit& visit);
    void compareVersions(Visit& visit, std::optional<qint64> local, std::optional<qint64> server);
    void tryToLeave(Visit& visit);
    void showWaitMessage();
    void go(const QString& name, Effect effect);

    App& app_;
    Catalogue catalogue_;
    Timers lastingTimers_; // The wait message goes on time even when the scene has left.
    Timer leaveTimer_;
    bool wayOpen_ = false;
    bool updateNeeded_ = false;
    bool moved_ = false;
};

} // namespace corvena
