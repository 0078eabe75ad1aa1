/*
 * Drives a SceneManager through changes of scene and checks the order of the phases, what the
 * screen shows and what a visit leaves behind. NotingScene reports its phases to the Scenes
 * fixture, which logs each one and then runs the hook that a test may have set under the same
 * text. Tests ask for a change with gotoScene and move time on through the pilot. A cross-fade
 * takes 500 ms, so several tests stop at 499 to look just before its end.
 */
#include "platform/display/shapes.h"
#include "publisher/stand_in.h"
#include "support/bare_platform.h"

namespace corvena {
namespace {

/// Notes each phase, and runs what a test has hung on it.
class NotingScene : public Scene {
public:
    using Note = std::function<void(const char* phase, Visit*)>;

    // The manager's factory makes the scene when it is first needed, so construction stands for
    // the load phase. There is no visit yet and the hook gets null, as it does for create,
    // willHide, didHide and destroy.
    NotingScene(Note note, QColor color) : note_(std::move(note)), color_(color) { note_("load", nullptr); }

private:
    void create(const Item& view) override {
        addShape(view, {.rect = {0, 0, 320, 480}, .fill = color_});
        note_("create", nullptr);
    }
    void willShow(Visit& visit) override { note_("willShow", &visit); }
    void didShow(Visit& visit) override { note_("didShow", &visit); }
    void willHide() override { note_("willHide", nullptr); }
    void didHide() override { note_("didHide", nullptr); }
    void destroy() override { note_("destroy", nullptr); }

    Note note_;
    QColor color_;
};

class Scenes : public BarePlatform {
protected:
    Scenes() {
        // Each name is also a colour name, so one word gives a scene its log text and its fill.
        for (const QString name : {"red", "blue", "lime"})
            scenes.add(name, [this, name] {
                const auto note = [this, name](const char* phase, Visit* stay) {
                    log.append(name + ' ' + phase);
                    // The key is the entry just logged, such as "red willShow", and a key not set
                    // gives an empty function. Logging first puts the phase ahead of whatever the
                    // hook logs.
                    callIfSet(hooks.value(log.back()), stay);
                };
                return std::make_unique<NotingScene>(note, QColor(name));
            });
    }

    void show(const QString& name) {
        scenes.gotoScene(name, Effect::CrossFade);
        pilot.until(name);
    }
    void startOn(const QString& name) {
        show(name);
        log.clear();
    }

    SceneManager& scenes = platform.scenes;
    QHash<QString, std::function<void(Visit*)>> hooks;
};

TEST_F(Scenes, PhasesRunInOrderAroundTheTransition) {
    startOn("red");
    scenes.gotoScene("blue", Effect::CrossFade);
    EXPECT_THAT(log, IsEmpty()) << "The handler that asks must be able to finish first.";
    pilot.wait(499ms);
    EXPECT_THAT(takeLog(), ElementsAre("red willHide", "blue load", "blue create", "blue willShow"));
    pilot.wait(1ms);
    EXPECT_THAT(takeLog(), ElementsAre("red didHide", "blue didShow"));

    // Both scenes exist by now, so neither load nor create comes again. The four phases keep the
    // order they have in a fade.
    scenes.gotoScene("red", Effect::None);
    pilot.settle();
    EXPECT_THAT(log, ElementsAre("blue willHide", "red willShow", "blue didHide", "red didShow"));
}

TEST_F(Scenes, EachSlideComesFromItsSideAndEndsInPlace) {
    const std::pair<Effect, QPointF> slides[] = {{Effect::FromTop, {160, 5}},
                                                 {Effect::FromBottom, {160, 475}},
                                                 {Effect::FromLeft, {5, 240}},
                                                 {Effect::FromRight, {315, 240}}};
    for (const auto& [effect, nearEdge] : slides) {
        // The near point mirrored through the middle of the screen: (160, 5) becomes (160, 475).
        const QPointF farEdge = QPointF(320, 480) - nearEdge;
        show("red");
        scenes.gotoScene("blue", effect);
        // At 150 ms the arriving scene covers the point by its own side but not yet the opposite
        // one. Coming from the wrong side would swap the two colours.
        pilot.wait(150ms);
        EXPECT_EQ(colorAt(nearEdge), Qt::blue);
        EXPECT_EQ(colorAt(farEdge), Qt::red);
        pilot.until("blue");
        EXPECT_EQ(colorAt(farEdge), Qt::blue);
    }
}

// Between two scenes, the arriving one's willShow comes before the leaving one's didHide. A single
// scene cannot be in both states, so its hiding ends first.
TEST_F(Scenes, SceneThatOpensItselfHidesFullyFirst) {
    startOn("red");
    show("red");
    EXPECT_THAT(log, ElementsAre("red willHide", "red didHide", "red willShow", "red didShow"));
    EXPECT_EQ(colorAt({160, 240}), Qt::red);
}

TEST_F(Scenes, RebuildSwitchDiscardsTheViewButNotTheModule) {
    scenes.setRebuild(true);
    startOn("red");
    // Counted with red alone on screen. The same count at the end shows that the discarded views
    // left no items behind.
    const int items = pilot.screen().itemCount;
    show("blue");
    EXPECT_THAT(takeLog().last(3), ElementsAre("red didHide", "red destroy", "blue didShow"));
    show("red");
    show("red");
    // One comes from the return from blue and one from red opening itself. No load is logged,
    // because the scene object outlives its view.
    EXPECT_EQ(log.count("red create"), 2);
    EXPECT_THAT(log, Not(Contains("red load")));
    EXPECT_EQ(pilot.screen().itemCount, items);
}

TEST_F(Scenes, OfChangesDuringATransitionTheLastWinsAndOneToTheArrivingSceneIsDropped) {
    // Asking for the arriving scene also cancels an earlier wish: in the last case blue replaces
    // lime, and nothing follows the fade.
    const std::pair<QStringList, QStringList> cases[] = {{{"red", "lime"}, {"blue didShow", "lime didShow"}},
                                                         {{"blue"}, {"blue didShow"}},
                                                         {{"lime", "blue"}, {"blue didShow"}}};
    for (const auto& [asked, shown] : cases) {
        startOn("red");
        scenes.gotoScene("blue", Effect::CrossFade);
        pilot.wait(100ms);
        for (const QString& name : asked)
            scenes.gotoScene(name, Effect::None);
        // With the 100 ms before, this is 499 ms into the fade: what was asked meanwhile has to
        // wait for its end.
        pilot.wait(399ms);
        EXPECT_EQ(scenes.current(), "blue");
        pilot.wait(2s);
        EXPECT_EQ(log.filter("didShow"), shown);
    }
}

TEST_F(Scenes, LeavingSceneThatAsksForTheArrivingOneDoesNotOpenItTwice) {
    startOn("red");
    // By the time red hides, the change to blue is under way, so this request names the scene that
    // is already arriving.
    hooks["red willHide"] = [this](Visit*) { scenes.gotoScene("blue", Effect::None); };
    show("blue");
    EXPECT_EQ(log.count("blue didShow"), 1);
}

TEST_F(Scenes, UnknownNameOpensTheFallback) {
    scenes.setFallback("lime");
    scenes.gotoScene("no such scene", Effect::None);
    pilot.settle();
    EXPECT_EQ(scenes.current(), "lime");
}

TEST_F(Scenes, NoTouchArrivesDuringATransition) {
    hooks["red willShow"] = [this](Visit* stay) {
        // The button is made in willShow and so exists throughout the fade. The same tap has to
        // fail at 499 ms and work at 500.
        stay->controls().button({.name = "go", .rect = {0, 0, 320, 480}, .touch = {.onTap = logs("tap")}});
    };
    scenes.gotoScene("red", Effect::CrossFade);
    pilot.wait(499ms);
    pilot.tap("go");
    EXPECT_THAT(log, Not(Contains("tap")));
    pilot.wait(1ms);
    pilot.tap("go");
    EXPECT_EQ(log.count("tap"), 1);
}

TEST_F(Scenes, NothingOfAVisitSurvivesItButItsDownload) {
    publisher::StandIn server;
    server.intercept([](const publisher::Request&, publisher::Response response) {
        response = {.body = pictureBytes(Qt::red), .delivery = publisher::Delivery::Held};
        return response;
    });
    pilot.ignoreHeldRequests([&] { return server.held(); });
    const auto live = [this] {
        return std::tuple(platform.clock.pendingTimers(), platform.listenerCount(), pilot.screen().itemCount);
    };
    // Both scenes are shown once before the count, so that what they keep between visits is part
    // of it. The hook is set afterwards and acts on the second visit to red.
    show("red");
    show("blue");
    const auto before = live();

    const Action late = logs("late");
    hooks["red didShow"] = [&](Visit* stay) {
        stay->after(1s, late);
        stay->every(1s, late);
        stay->everyFrame(late);
        stay->onResumeOrRotate(late);
        stay->keep(platform.location.listen([late](const LocationEvent&) { late(); }));
        // The server holds both answers until release, which comes after the visit has ended. The
        // callback of the get and that of the download must stay silent.
        stay->get(server.root() + "late", [late](const Answer&) { late(); });
        stay->download(server.root() + "late", File::document("kept"), [late](Download) { late(); });
        // The five-second fade is still running when the visit ends, so the animation has to go
        // with it.
        stay->controls().button(
            {.name = "go", .rect = {0, 0, 99, 99}, .fadeIn = 5s, .touch = {.onTap = late}});
        stay->controls().list({.rect = {0, 100, 320, 300}, .rows = {{"one"}, {"two"}}});
    };
    show("red");
    // The press starts on red's button and is let go after blue has come, which must not count as
    // a tap.
    pilot.press({50, 50});
    show("blue");
    pilot.release({50, 50});
    server.release();
    platform.device.resumed.send();
    platform.device.rotated.send();
    // Ten seconds outlast the one-second timers and the button's fade, so anything left alive
    // would have run by now.
    pilot.wait(10s);

    EXPECT_THAT(log, Not(Contains("late")));
    EXPECT_EQ(live(), before);
    // The download still writes its file, although its callback belonged to the visit and is never
    // run.
    EXPECT_EQ(platform.files.read(File::document("kept")), pictureBytes(Qt::red));
}

} // namespace
} // namespace corvena
