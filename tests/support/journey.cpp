/*
 * Drives the app through its scenes for a test and checks what it shows and requests, and when. A
 * launch builds a new Driver from the options and environment, which a test may change beforehand,
 * and listens for each address asked for. The arrive methods sync the catalogue first if the data
 * folder has none, then launch and wait for the scene. The expect methods move the clock and check
 * on both sides of a moment.
 */
#include "support/journey.h"

#include "support/sightings.h"

namespace corvena {

Journey::Journey() {
    options.host = {.dataDir = dataDir.path(),
                    .language = "en",
                    .location = LocationEvent{.latitude = 35.0310, .longitude = -19.9620},
                    .connection = Connection::Wifi,
                    .time = Time::Virtual,
                    .webEngine = WebEngine::Unloaded};
    environment.insert("CORVENA_PUBLISHER", publisher.root());
    environment.insert("CORVENA_OLDER_ENDPOINTS", publisher.root() + "apps/v20/php/");
}

void Journey::launch(const QString& scene) {
    // Ends the old run before the new one is built; assigning alone would have both alive for a
    // while over one data folder.
    app.reset();
    options.scene = scene;
    app = std::make_unique<Driver>(options, Settings::from(environment));
    app->ignoreHeldRequests([this] { return publisher.held(); });
    // Each run has its own platform, so the listener is set anew. The addresses add up over runs
    // until clearRequests empties them.
    askedListener_ = platform().http.asked.listen([this](const QString& address) { asked_.append(address); });
}

void Journey::syncCatalogue() {
    launch(scene::settings);
    app->application.sync.loadLiveSteps();
    app->settle();
    // A failure returns from this method alone: the caller goes on, with the run still standing.
    ASSERT_EQ(app->application.sync.outcome(), Sync::Outcome::Succeeded);
    app.reset();
    clearRequests();
}

void Journey::arriveAt(const QString& scene, const std::function<void(MyData&)>& prepare) {
    // The database file marks a finished sync, so later arrivals in the same test skip it.
    if (!QFile::exists(documentPath("kelmor.sqlite")))
        syncCatalogue();
    launch(scene);
    if (options.host.location && !options.host.location->errorCode)
        app->application.app.gps1.locationHandler(*options.host.location);
    // Comes after the fix, so that what the test writes stands over what the location handler set.
    callIfSet(prepare, mydata());
    app->until(scene);
}

void Journey::arriveAtFinishedMenu(int provincia) {
    arriveAt(scene::mainMenu, [&](MyData& data) { data.provincia = provincia; });
    app->wait(1350ms);
}

QStringList Journey::texts() const {
    return namesOf(app->screen().texts);
}

QStringList Journey::images() const {
    return namesOf(app->screen().images);
}

QStringList Journey::controls() const {
    return namesOf(app->screen().controls);
}

std::optional<Sighting> Journey::sightingOf(const QString& textOrHandle) const {
    const ScreenContent screen = app->screen();
    // Controls come first, so a handle wins over a text that reads the same.
    for (const auto* sightings : {&screen.controls, &screen.texts})
        if (const auto found = std::ranges::find(*sightings, textOrHandle, &Sighting::what);
            found != sightings->end())
            return *found;
    return std::nullopt;
}

QRectF Journey::rectOf(const QString& textOrHandle) const {
    const auto sighting = sightingOf(textOrHandle);
    return sighting ? sighting->rect : QRectF();
}

QString Journey::alert() const {
    const Alert* inFront = platform().alerts.inFront();
    return inFront ? inFront->text : QString();
}

QStringList Journey::eventNames() const {
    QStringList names;
    for (const AnalyticsEvent& event : app->events)
        names.append(event.name);
    return names;
}

QStringList Journey::requested(const QString& match) const {
    QStringList targets;
    for (const QString& address : asked_)
        if (address.contains(match))
            targets.append(address.mid(address.lastIndexOf(u'/', address.indexOf(u'?')) + 1));
    return targets;
}

int Journey::asked(const QString& match) const {
    return static_cast<int>(
        std::ranges::count_if(asked_, [&](const QString& address) { return address.contains(match); }));
}

void Journey::clearRequests() {
    asked_.clear();
    publisher.clearRequests();
}

void Journey::expectAfter(Millis delay, const std::function<bool()>& happened) {
    // For a delay of 500 ms this checks at 499 and again at 500, so `delay` must be at least 1 ms.
    app->wait(delay - 1ms);
    EXPECT_FALSE(happened()) << "It happened before " << delay.count() << " ms.";
    app->wait(1ms);
    EXPECT_TRUE(happened()) << "It had not happened after " << delay.count() << " ms.";
}

void Journey::expectSceneAfter(Millis delay, const QString& scene) {
    SCOPED_TRACE(scene.toStdString());
    expectAfter(delay, [&] { return currentScene() == scene; });
    app->until(scene);
}

void Journey::expectTries(const QString& target, Millis first, int tries, Millis pause) {
    SCOPED_TRACE(target.toStdString());
    const auto sent = [&] { return asked(target); };
    if (first > 0ms)
        expectAfter(first, [&] { return sent() > 0; });
    // Without a pause all tries must be out already; with one, just the first. Matching requests
    // from earlier in the test count too, unless they were cleared.
    EXPECT_EQ(sent(), pause > 0ms ? 1 : tries);
    for (int count = 2; pause > 0ms && count <= tries; ++count)
        expectAfter(pause, [&] { return sent() == count; });
    // Waits past the moment when one more try would be due. With a pause of 5000 ms and three
    // tries, that is 6000 ms after the third.
    app->wait(pause + 1000ms);
    EXPECT_EQ(sent(), tries);
}

} // namespace corvena
