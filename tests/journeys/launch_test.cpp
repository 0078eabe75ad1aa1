/*
 * Takes the app from launch through the splash, settings and sync intros to the destination
 * chooser, checking scenes, captions, stored data and server requests on the way. Faults, answers
 * and host options are mostly set before launch() or arriveAt(), so that they already hold for the
 * first request. The stored catalogue decides where the splash leads: to settings without one, to
 * the chooser if its version matches the server's, to the update intro if it doesn't. Delays in a
 * test add up, since each wait starts where the one before it ended.
 */
#include "support/journey.h"

#include <QDir>

namespace corvena {
namespace {

class Launch : public Journey {
protected:
    // Needs a test that has stored no catalogue: with a current one the splash goes to the chooser
    // and settings never appears.
    void reachFirstRunIntro() {
        launch();
        expectSceneAfter(3000ms, scene::settings);
        app->tap("options1");
        expectSceneAfter(50ms, scene::firstRunIntro);
    }
    // The caption follows the app's language, so the Italian run passes its own instead of the
    // default.
    void expectDoneAfter(Millis delay, const QString& caption = "Done!") {
        expectAfter(delay, [&] { return texts().contains(caption); });
    }
};

TEST_F(Launch, FirstRunLeadsThroughLanguageAndSyncToTheIslands) {
    launch();
    app->until(scene::splash);
    EXPECT_TRUE(QFile::exists(documentPath("qmark.png")));
    EXPECT_TRUE(platform().social.installPublished());
    app->tapAt({160, 300});
    app->until(scene::settings);
    EXPECT_EQ(mydata().lastPage, scene::splash);

    app->tapText("Italiano");
    EXPECT_THAT(texts(), IsSupersetOf({"Settings", "INIZIO", "Servizi di localizzazione:"}));
    app->tapText("INIZIO");
    app->until(scene::firstRunIntro);
    EXPECT_THAT(app->events,
                ElementsAre(AnalyticsEvent{"settings, s2", {{"island", "1"}, {"language", "it"}}}));
    EXPECT_TRUE(QDir(documentPath("beaches")).exists());

    expectAfter(1000ms, [&] { return texts().contains(" attendere prego "); });
    expectAfter(2000ms, [&] { return requested(".php").size() == 5; });
    app->tap("wButton");
    expectDoneAfter(15000ms, "Pronto !");
    // The end of the sync changes the caption but not the scene; it takes another tap on wButton
    // to move on.
    EXPECT_EQ(currentScene(), scene::firstRunIntro);

    // Cleared so that the two "start" events below can't stem from the earlier tap on the same
    // button.
    app->events.clear();
    app->tap("wButton");
    app->until(scene::destinationChooser);
    EXPECT_THAT(texts(), Contains("Dove vuoi andare?"));
    EXPECT_THAT(eventNames(), ElementsAre("start", "start"));

    // Of two quick choices the later wins, and the first one's delay holds.
    app->tap("bCorvena");
    // The second tap falls 200 ms after the first and the menu is due 200 ms later, so 400 ms
    // after the first tap. A delay restarted by the second tap would end later.
    app->wait(200ms);
    app->tapText("Quilena");
    expectSceneAfter(200ms, scene::mainMenu);
    // Leaves time for a second scene change, had one of the choices left it pending; the single
    // "s5" event shows there was none.
    app->wait(1000ms);
    EXPECT_EQ(mydata().provincia, island::quilena);
    EXPECT_EQ(eventNames().count("s5"), 1);
}

TEST_F(Launch, CurrentCatalogueGoesStraightToTheChooser) {
    syncCatalogue();
    // The version is a string inside a record inside a list. It matches what syncCatalogue()
    // stored, so no table is requested.
    publisher.answer("checkDBversion", R"([["1"]])");
    launch();
    expectSceneAfter(400ms, scene::destinationChooser);
    EXPECT_THAT(requested(".php"), ElementsAre("checkDBversion.php"));
    EXPECT_EQ(mydata().lastPage, "");
}

TEST_F(Launch, NewVersionGoesThroughTheUpdateIntroOnce) {
    syncCatalogue();
    publisher.setCatalogueVersion(2);
    launch();
    expectSceneAfter(3000ms, scene::updateIntro);
    EXPECT_THAT(texts(), Contains("\nUPDATING LOCAL DATABASE\n \n "));
    expectDoneAfter(18000ms);

    // The finished update stored version 2, so the same server answer now counts as current.
    launch();
    expectSceneAfter(400ms, scene::destinationChooser);
}

TEST_F(Launch, SwipingOutOfTheUpdateIntroSendsNoSyncRequest) {
    arriveAt(scene::updateIntro);
    // Travels 200 - 50 = 150, which is not enough; the next drag travels 151 and leaves.
    app->drag({50, 300}, {200, 300});
    EXPECT_EQ(currentScene(), scene::updateIntro);
    app->drag({50, 300}, {201, 300});
    app->until(scene::splash);
    // Gives a sync that was still pending time to show itself before the requests are checked.
    app->wait(5000ms);
    EXPECT_THAT(requested("dload"), IsEmpty());

    // The swipes work over the no-internet box as well.
    options.host.connection = Connection::None;
    arriveAt(scene::updateIntro);
    app->wait(300ms);
    ASSERT_THAT(controls(), Contains("alertBox1"));
    app->drag({50, 120}, {250, 120});
    EXPECT_EQ(currentScene(), scene::splash);
}

TEST_F(Launch, SplashWaitsForAUsableVersionAnswer) {
    syncCatalogue();
    // Status 200 leaves the body as the sole reason to refuse the answer. Two such answers come
    // first, and the third request gets a usable one.
    publisher.answer("checkDBversion", "<html>busy</html>", 200, 2);
    launch();
    expectAfter(3000ms, [&] { return texts().contains("One moment, please."); });
    expectAfter(1000ms, [&] { return !texts().contains("One moment, please."); });
    app->wait(10000ms);
    EXPECT_EQ(currentScene(), scene::splash);

    app->tapAt({160, 100});
    expectSceneAfter(400ms, scene::destinationChooser);
    EXPECT_EQ(asked("checkDBversion"), 3);
}

TEST_F(Launch, AnswerWithoutARecordIsNoAnswerToTheSplash) {
    syncCatalogue();
    // Valid JSON, but its first element is a number, not a record. The record behind it must not
    // be read as version 2, which would lead to the update intro.
    publisher.answer("checkDBversion", "[5, [2]]");
    launch();
    expectAfter(3000ms, [&] { return texts().contains("One moment, please."); });
    app->wait(1000ms);
    app->tapAt({160, 100});
    EXPECT_THAT(texts(), Contains("One moment, please."));
    EXPECT_EQ(currentScene(), scene::splash);
    EXPECT_EQ(asked("checkDBversion"), 3);
}

TEST_F(Launch, VersionThatIsNoWholeNumberIsUpdatedEachLaunch) {
    syncCatalogue();
    // "1.0" equals the stored 1 and passes for current. The bodies below do hold a record, but no
    // whole number in it, so they lead to an update rather than a wait on the splash.
    publisher.answer("checkDBversion", R"([["1.0"]])");
    launch();
    expectSceneAfter(400ms, scene::destinationChooser);

    for (const char* body : {"[[null]]", "[[7.5]]", "[[]]"}) {
        SCOPED_TRACE(body);
        publisher.answer("checkDBversion", body);
        launch();
        expectSceneAfter(3000ms, scene::updateIntro);
    }
    // The update gets in all the same, and stores no version for the next launch to match.
    expectDoneAfter(18000ms);
    // Reads the files through a Catalogue of its own, so the check doesn't rest on what the
    // running app holds in memory.
    EXPECT_EQ(Catalogue(platform().files).storedVersion(), std::nullopt);
    launch();
    expectSceneAfter(3000ms, scene::updateIntro);
}

TEST_F(Launch, WithoutInternetTheSplashAlertsInSpanishAndStays) {
    // The host's connection setting stays as it is; the dead probe address alone makes the splash
    // report no internet.
    environment.insert("CORVENA_PROBE", deadHost);
    options.host.language = "de";
    launch();
    expectAfter(3000ms, [&] { return alert() == "No hay Internet !"; });
    app->tapText("OK");
    EXPECT_EQ(alert(), "");
    app->tapAt({160, 100});
    EXPECT_EQ(alert(), "No hay Internet !");
    EXPECT_EQ(currentScene(), scene::splash);
}

TEST_F(Launch, IntroWithoutConnectionIsNoDeadEnd) {
    options.host.connection = Connection::None;
    reachFirstRunIntro();
    app->wait(5000ms);
    EXPECT_THAT(texts(), Contains("There is no Internet connection !"));
    EXPECT_THAT(requested(".php"), IsEmpty());

    // The way out leads through settings: Ok goes back there, and entering the intro again runs
    // the sync.
    app->setConnection(Connection::Mobile);
    app->tapText("Ok");
    app->until(scene::settings);
    app->tap("homeButton");
    app->until(scene::firstRunIntro);
    expectDoneAfter(18000ms);
}

TEST_F(Launch, FailedTableIsReportedAndTheNextVisitRecovers) {
    // An error object with status 200 stands in for the table once, so the next sync finds the
    // server healthy.
    publisher.answer("dloadc2.php", R"({"error": "down"})", 200, 1);
    reachFirstRunIntro();
    expectAfter(3000ms, [&] { return texts().contains("Network Error !"); });
    app->wait(30000ms);
    EXPECT_THAT(texts(), Not(Contains("Done!")));

    app->tapText("Ok");
    app->until(scene::updateIntro); // Some tables are stored, but no version.
    // Makes the five requests counted below those of the second sync alone.
    clearRequests();
    expectDoneAfter(18000ms);
    EXPECT_EQ(requested(".php").size(), 5);

    // A sync that succeeded doesn't run again, and the button then works at once.
    app->open(scene::updateIntro);
    app->until(scene::updateIntro);
    app->wait(4000ms);
    app->tap("wButton");
    app->until(scene::destinationChooser);
    EXPECT_EQ(requested(".php").size(), 5);
}

TEST_F(Launch, DoneWaitsForTheLastTable) {
    publisher.hold("dloadc2.php");
    reachFirstRunIntro();
    // Well past the 18 s in which other runs are done, so the missing caption is due to the held
    // table.
    app->wait(25000ms);
    EXPECT_THAT(texts(), Not(Contains("Done!")));
    publisher.release();
    app->settle();
    EXPECT_THAT(texts(), Contains("Done!"));
}

TEST_F(Launch, SettingsForgetsItsFirstRunModeOnceTheCatalogueExists) {
    reachFirstRunIntro();
    app->wait(3000ms);
    mydata().lastPage = scene::destinationChooser;
    app->open(scene::settings);
    app->until(scene::settings);
    app->tapText("Español");
    EXPECT_THAT(texts(), Not(Contains("EMPEZAR")));
    app->tapText("Ok");
    expectSceneAfter(50ms, scene::destinationChooser);
}

TEST_F(Launch, SettingsTellsTheStateOfLocation) {
    launch(scene::settings);
    app->sendLocation({.errorCode = LocationEvent::unknown}); // Nothing answers the listener from now on.
    mydata().gpsOn = true;
    mydata().gpsInfo.reset();
    app->open(scene::settings);
    app->until(scene::settings);
    while (!alert().isEmpty())
        app->tapText("OK");

    const QString required = "Location Services required for distances to locations!";
    expectAfter(1000ms, [&] { return texts().contains(required); });
    // The zeros are placeholder text; an empty lastFix() shows that they aren't taken for a
    // measured position.
    EXPECT_EQ(mydata().gpsInfo, (PositionText{"0", "0"}));
    EXPECT_EQ(app->application.app.gps1.lastFix(), std::nullopt);
    expectAfter(3000ms, [&] { return !texts().filter("Activated!").isEmpty(); });

    app->sendLocation({.errorCode = LocationEvent::switchedOff});
    EXPECT_EQ(alert(), "Please turn on location services");
    expectAfter(3000ms, [&] { return texts().contains(required); });
}

TEST_F(Launch, ChooserShowsItsPhotosInOrderTwoAtATime) {
    launch(scene::destinationChooser);
    app->until(scene::destinationChooser);
    // Seven steps for six photos, so the wrap from the last to the first is met wherever the show
    // starts.
    for (int step = 0; step < 7; ++step) {
        const QStringList photos = images().filter("photoA");
        ASSERT_EQ(photos.size(), 2);
        // Index 6 is the digit after "photoA". With photo 2 in front 3 must lie behind, and with
        // photo 6 in front 6 % 6 + 1 = 1.
        EXPECT_EQ(photos[0][6].digitValue(), photos[1][6].digitValue() % 6 + 1)
            << "The next one lies behind.";
        app->wait(3000ms);
        EXPECT_EQ(images().filter("photoA").value(1), photos[0]);
    }
}

} // namespace
} // namespace corvena
