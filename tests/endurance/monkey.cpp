/*
 * Drives the app through a Driver with weighted random moves drawn from one seeded Dice, and
 * records them in the Trail. A step makes one move, then frees answers that the app no longer
 * waits for and empties the lists of requests and events. Moves aimed at something on the screen
 * take it from chooseTarget, whose counts outlive a relaunch. launch replaces the driver, and with
 * it the platform that scene, note and the moves read. findWayToMainMenu is no random walk: it
 * takes only ways out until the menu has settled.
 */
#include "endurance/monkey.h"

#include "core/scene_names.h"

#include <QDebug>
#include <QDir>
#include <QWindow>

#include <cmath>

namespace corvena {
namespace {

// Looks among the controls alone and wants the whole name; texts and images are not searched.
bool shows(const ScreenContent& screen, const QString& control) {
    return std::ranges::find(screen.controls, control, &Sighting::what) != screen.controls.end();
}

} // namespace

Monkey::Monkey(int seed, publisher::StandIn& standIn, Options options, Settings settings)
    : dice_(QString::number(seed)), trail_(seed), standIn_(standIn), mischief_(standIn, seed),
      options_(std::move(options)), settings_(std::move(settings)) {
    // Until this makes the first driver, driver_ is null, so nothing that goes through platform(),
    // such as scene() or note(), may be called before it.
    launch();
}

// The weights are relative and need not add up to 100. With no text field in focus, nothing held
// and the scenes settled they come to 98.25, of which waiting has 36. While a scene is unsettled
// they come to 212.25, of which waiting has 150.
void Monkey::step() {
    struct Move {
        double weight;
        void (Monkey::*make)();
    };
    // A Qt window names itself when no item in it has the focus, so there is an object to ask even
    // then.
    const bool typing = platform().display.window().focusObject()->inherits("QQuickTextInput");
    const Move moves[] = {
        {36, &Monkey::tapSomething},
        {4, &Monkey::tapAnywhere},
        {2, &Monkey::holdAndLetGo},
        {7, &Monkey::slide},
        {6, &Monkey::browse},
        {typing ? 20. : 0., &Monkey::type},
        {platform().scenes.isSettled() ? 36. : 150., &Monkey::wait},
        {2, &Monkey::resume},
        {1, &Monkey::rotate},
        {2, &Monkey::changeLocation},
        {1, &Monkey::changeConnection},
        {1, &Monkey::changeMischief},
        {standIn_.held() > 0 ? 10. : 0., &Monkey::releaseAnswers},
        {0.25, &Monkey::launch},
    };
    // Counted before the move, so that its lines in the trail bear this step's number. The launch
    // made by the constructor bears 0.
    ++steps_;
    (this->*dice_.pickWeighted(moves, &Move::weight).make)();

    // The stand-in still counts a request that the app has given up on, which would mislead the pilot.
    if (standIn_.held() > platform().http.inFlight())
        releaseAnswers();
    standIn_.clearRequests();
    driver_->events.clear();
}

// Makes up to 80 tries, each a tap on a way out and a wait of up to a second for the menu. The
// share of spoilt answers is put back at the end whether or not the menu was reached, but a
// connection switched to Wi-Fi on the way stays so.
bool Monkey::findWayToMainMenu() {
    const int percentage = mischief_.percentage();
    for (int tries = 0; tries < 80 && !isOnMainMenu(); ++tries) {
        // Only the scenes that fetch the catalogue may insist on a network that works.
        if (QStringList{scene::splash, scene::firstRunIntro, scene::updateIntro}.contains(scene())) {
            // Set to zero before the held answers go out, so that what the app asks for in reply
            // to them isn't spoilt again.
            mischief_.setPercentage(0);
            standIn_.release();
            driver_->setConnection(Connection::Wifi);
        }
        tapWayOut();
        driver_->waitUntil([this] { return isOnMainMenu(); }, 1s);
    }
    mischief_.setPercentage(percentage);
    return isOnMainMenu();
}

// A menu that hasn't settled doesn't count, so findWayToMainMenu goes on trying while it is still
// coming in.
bool Monkey::isOnMainMenu() const {
    return scene() == scene::mainMenu && platform().scenes.isSettled();
}

// Goes from the top down: alerts, then the box named alertBox1, then the splash, and only then a
// random one of the exit buttons on the screen. If none of them shows, nothing is tapped and the
// caller's wait lets time pass.
void Monkey::tapWayOut() {
    note("look for a way out");
    // One alert may follow another, so the front one is asked for anew after each tap. The limit
    // of 20 ends the loop if they keep coming.
    for (int taps = 0; taps < 20 && platform().alerts.inFront(); ++taps)
        driver_->tapText(platform().alerts.inFront()->button);
    const ScreenContent screen = driver_->screen();
    if (shows(screen, "alertBox1"))
        return driver_->tapText("Ok");
    if (scene() == scene::splash)
        return driver_->tapAt(anyPoint());
    QStringList waysOut{"homeButton", "backButton", "wButton", "bCorvena", "bQuilen"};
    waysOut.removeIf([&](const QString& name) { return !shows(screen, name); });
    if (!waysOut.isEmpty())
        driver_->tap(dice_.pick(waysOut));
}

void Monkey::tapSomething() {
    const Sighting target = chooseTarget();
    note("tap " + target.what);
    driver_->tapAt(target.visible.center());
}

void Monkey::tapAnywhere() {
    const QPointF point = anyPoint();
    note("tap " + QDebug::toString(point));
    driver_->tapAt(point);
}

void Monkey::holdAndLetGo() {
    const Sighting target = chooseTarget();
    const Millis time(dice_.below(1500));
    note(QString("hold for %1 ms ").arg(time.count()) + target.what);
    driver_->press(target.visible.center());
    driver_->wait(time);
    // One release in three lands at a random point, so that letting go away from the pressed
    // target is tried as well.
    driver_->release(dice_.oneIn(3) ? anyPoint() : target.visible.center());
}

void Monkey::slide() {
    const QPointF from = anyPoint();
    const QPointF to = anyPoint();
    const bool glides = dice_.oneIn(2);
    note((glides ? "flick " : "drag ") + QDebug::toString(QLineF(from, to)));
    (*driver_.*(glides ? &Pilot::flick : &Pilot::drag))(from, to);
}

void Monkey::browse() {
    const QRectF screen = platform().display.metrics().screen;
    const QPointF from(screen.right() - 30, screen.bottom() - 90);
    const bool sideways = !dice_.oneIn(3);
    const Millis look(dice_.oneIn(3) ? dice_.below(15000) : 1500);
    note(QString("look for %1 ms, then flick %2").arg(look.count()).arg(sideways ? "left" : "up"));
    driver_->wait(look);
    driver_->flick(from, from - (sideways ? QPointF(250, 0) : QPointF(0, 250)));
    // Gives the flick time to play out, since tapSomething chooses from what the screen shows at
    // that moment.
    driver_->wait(1500ms);
    tapSomething();
}

void Monkey::type() {
    // The nasty text is made on each call, even if another word is picked, so its draws always
    // count in the sequence that a seed reproduces.
    const QStringList words{"a", "e", "bar", "hotel", nastyText(dice_).left(60)};
    const QString text = dice_.pick(words);
    note("type " + text);
    driver_->type(text);
    if (!dice_.oneIn(4))
        driver_->submit();
}

void Monkey::wait() {
    // One wait in 60 may last up to 35 s; of the others, a third stay under 0.3 s and the rest
    // under 2 s.
    const Millis time(dice_.below(dice_.oneIn(60) ? 35000 : dice_.oneIn(3) ? 300 : 2000));
    note(QString("wait %1 ms").arg(time.count()));
    driver_->wait(time);
}

void Monkey::resume() {
    note("resume");
    driver_->resume();
}

void Monkey::rotate() {
    note("rotate");
    driver_->rotate();
}

void Monkey::changeLocation() {
    const LocationEvent event = anyLocation();
    note(event.errorCode ? QString("location error %1").arg(*event.errorCode)
                         : QString("fix %1 %2").arg(event.latitude).arg(event.longitude));
    driver_->sendLocation(event);
}

void Monkey::changeConnection() {
    // Repeated entries serve as weights: three in six for wifi, two for mobile, one for none.
    const QString kind = dice_.pick(QStringList{"wifi", "wifi", "wifi", "mobile", "mobile", "none"});
    note("connection " + kind);
    driver_->setConnection(parseConnection(kind));
}

void Monkey::changeMischief() {
    // Zero is not among the choices, so after a launch some share is spoilt except while
    // findWayToMainMenu has set it to zero.
    mischief_.setPercentage(dice_.pick(std::array{5, 20, 40, 80}));
    note(QString("spoil %1% of the answers").arg(mischief_.percentage()));
}

void Monkey::releaseAnswers() {
    note("release the held answers");
    standIn_.release();
    driver_->settle();
}

void Monkey::launch() {
    const std::pair<const char*, QSize> devices[] = {
        {"iPhone", {640, 960}}, {"Phone", {720, 1280}}, {"Phone", {1080, 2340}}, {"iPad", {1536, 2048}}};
    // The old app has to be gone before its data folder may be removed and before a second one
    // starts on the same folder.
    driver_.reset();
    standIn_.release();
    // A reference, so the choices below reach the new Driver through options_.
    Host& host = options_.host;
    std::tie(host.model, host.pixels) = dice_.pick(devices);
    host.language = dice_.pick(std::array{"es", "en", "de", "it", "ja"});
    host.location = anyLocation();
    const bool afresh = dice_.oneIn(4);
    if (afresh)
        QDir(host.dataDir).removeRecursively();
    // Gives version 1 or 2, so an app that kept its data may meet a newer, an older or the same
    // catalogue.
    standIn_.setCatalogueVersion(1 + dice_.below(2));
    // Written straight to the trail, because note reads the clock and the scene through driver_,
    // which is null here.
    trail_.add(QString("%1 launch%2 on %3 %4 in %5")
                   .arg(steps_)
                   .arg(afresh ? " afresh" : "", host.model, QDebug::toString(host.pixels), host.language));
    driver_ = std::make_unique<Driver>(options_, settings_);
    driver_->ignoreHeldRequests([this] { return standIn_.held(); });
    changeMischief();
    driver_->settle();
}

Sighting Monkey::chooseTarget() {
    const ScreenContent screen = driver_->screen();
    std::vector<Sighting> targets = screen.controls;
    for (const auto* more : {&screen.texts, &screen.images})
        targets.insert(targets.end(), more->begin(), more->end());
    // With an alert in front only its own parts are left to choose from, but one time in eight the
    // page behind it is tried too.
    if (platform().alerts.inFront() && !dice_.oneIn(8))
        std::erase_if(targets, [](const Sighting& target) { return !target.inAlert; });
    if (targets.empty())
        return {.what = "the bare screen", .visible = platform().display.metrics().screen};
    // Curiosity is what gets the monkey into the far corners of the app.
    const auto timesChosen = [this](const Sighting& target) -> int& {
        // The key is the scene and the first 20 characters, so a button counts separately on each
        // scene, while long texts with the same beginning share a count. A missing key is inserted
        // with 0.
        return timesChosen_[scene() + target.what.left(20)];
    };
    // A target chosen n times before weighs 1/(1+n)²: 1 if new, 1/4 after one choice, 1/16 after
    // three.
    const Sighting& chosen = dice_.pickWeighted(
        targets, [&](const Sighting& target) { return std::pow(1 + timesChosen(target), -2); });
    ++timesChosen(chosen);
    return chosen;
}

QPointF Monkey::anyPoint() {
    const QRectF screen = platform().display.metrics().screen;
    // Braces are evaluated from left to right, so x is drawn before y and a seed gives the same
    // point with any compiler.
    return {dice_.between(screen.left(), screen.right()), dice_.between(screen.top(), screen.bottom())};
}

LocationEvent Monkey::anyLocation() {
    constexpr std::array errors{LocationEvent::switchedOff, LocationEvent::unavailable,
                                LocationEvent::unknown};
    if (dice_.oneIn(5))
        return {.errorCode = dice_.pick(errors)};
    // below(3) - 1 is -1, 0 or 1, which gives the poles or the equator, with longitude 0 or ±180.
    // Together with the errors above this takes two draws in five; the other three fall in the
    // half-degree square below.
    if (dice_.oneIn(4))
        return {.latitude = 90. * (dice_.below(3) - 1), .longitude = 180. * (dice_.below(3) - 1)};
    return {.latitude = dice_.between(34.8, 35.3), .longitude = dice_.between(-20.2, -19.7)};
}

// The action is joined on after the arg calls, so a percent sign in typed text is not taken for a
// placeholder.
void Monkey::note(const QString& action) {
    trail_.add(QString("%1 [%2 ms, %3] ").arg(steps_).arg(platform().clock.now().count()).arg(scene()) +
               action);
}

} // namespace corvena
