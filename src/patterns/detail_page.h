#pragma once

#include "patterns/retries.h"
#include "patterns/title_bar.h"

namespace corvena {

/// What the business page, the beach page and the gallery have in common: they report failures with one
/// network-error alert, and stop building as soon as the user asks to leave.
class DetailPage : public Page {
public:
    DetailPage(App& app, Visit& visit) : Page(app, visit) {}

    /// Without a connection, shows the no-internet alert; the page carries on all the same.
    void checkConnection();

    /// These open the scene 600 ms later, and leave a note of the way taken for the lists.
    void leaveByBack(const QString& name);
    void leaveByHome(Effect effect);
    void leaveFor(const QString& name, Effect effect);

    /// Opens the route from the last fix; the directions page comes back to `thisScene`.
    void openDirections(const PositionText& destination, const QString& thisScene);

    /// Logs the event 4000 ms from now if the page is still on screen then, even while it is leaving.
    void logStay(const AnalyticsEvent& event);

    TitleBar titleBar{*this};
    AlertOnce networkError{[this] { app.fuse1.createAlertBox3(); }};

private:
    Timers whileShown_{app.platform.clock};
};

/// The row of three buttons under a slide show or a video. They act on press.
void addTransportButtons(const PagePart& page, qreal top, Action onLeft, Action onStop, Action onRight);

} // namespace corvena
