/*
 * Exercises the older scenes: their swipes, sync buttons, network status page, article list and
 * events page. Most tests script the server or the host, enter a scene through arriveAt() and then
 * compare controls, texts and the shared MyData record. That record carries state between scenes:
 * a test seeds fields such as lastPage or choiceID on arrival and reads back what the scene left
 * there.
 */
#include "support/journey.h"

namespace corvena {
namespace {

class Legacy : public Journey {
protected:
    // The 100 ms gap counts as one double tap; the article test shows that two taps 500 ms apart
    // do not.
    void doubleTap(const QString& control) {
        app->tap(control);
        app->wait(100ms);
        app->tap(control);
    }
    // The answer must be in place before the scene opens and asks for it. Two seconds cover the
    // build-up of the page, whose back button comes 400 + 600 + 1000 ms after arrival.
    void arriveAtArticles(const QByteArray& answer) {
        publisher.answer("titulos1", answer);
        arriveAt(scene::articleTitles);
        app->wait(2000ms);
    }
};

TEST_F(Legacy, SwipesActOnlyBeyondTheirThresholds) {
    constexpr auto wayBack = scene::olderPlacesList;
    // An empty target means that the scene under test must still be showing; a real scene name
    // couldn't say this for every row.
    constexpr auto stays = "";
    // Rows come in pairs around a limit, such as 150 and 151. On articleTitles the sideways travel
    // must exceed 240 and the vertical travel may reach 50: {241, 50} leaves, {280, -51} stays. On
    // networkInformation it is the shorter leftward swipe, -150, that leads back, while -151
    // stays.
    const struct {
        const char* scene;
        QPointF travel;
        QString leadsTo;
        // By default the swipe must leave lastPage as it was seeded; the articleTitles rows name
        // the value that the scene writes instead.
        QString lastPage = wayBack;
    } cases[] = {
        {scene::olderHelp, {150, 0}, stays},
        {scene::olderHelp, {151, 0}, wayBack},
        {scene::olderHelp, {-200, 0}, stays},
        {scene::updatesSyncTest, {-150, 0}, stays},
        {scene::updatesSyncTest, {-151, 0}, wayBack},
        {scene::introSyncTest, {150, 0}, stays},
        {scene::introSyncTest, {151, 0}, scene::splash},
        {scene::deviceInformation, {-250, 200}, wayBack},
        {scene::networkInformation, {-150, 0}, wayBack},
        {scene::networkInformation, {-151, 0}, stays},
        {scene::articleTitles, {240, 0}, stays, "screen_clasif2"},
        {scene::articleTitles, {280, -51}, stays, "screen_clasif2"},
        {scene::articleTitles, {241, 50}, scene::olderLanguageChooser, "screen_ediciones1"},
        {scene::sceneTemplate, {50, 200}, stays},
        {scene::sceneTemplate, {-50, 0}, stays},
        {scene::sceneTemplate, {51, 0}, scene::mainMenu},
        {scene::sceneTemplate, {-51, 0}, scene::mainMenu},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene + QDebug::toString(each.travel).toStdString());
        arriveAt(each.scene, [&](MyData& mydata) { mydata.lastPage = wayBack; });
        // Leftward swipes start at the right and the others at the left, so both ends stay on the
        // screen: 300 - 250 = 50 and 20 + 280 = 300.
        const QPointF start(each.travel.x() < 0 ? 300 : 20, 220);
        app->drag(start, start + each.travel);
        EXPECT_EQ(currentScene(), each.leadsTo.isEmpty() ? each.scene : each.leadsTo);
        EXPECT_EQ(mydata().lastPage, each.lastPage);
    }
}

TEST_F(Legacy, SyncButtonReleasedLastIsTheOneThatCompletes) {
    arriveAt(scene::introSyncTest);
    expectAfter(400ms, [&] { return controls() == QStringList{"progBar", "1", "2", "3", "5", "7"}; });

    // With its request cut, step 5 remains at "downloading" while step 1 is tried.
    publisher.cut("dload_subrubros");
    app->tap("5");
    app->wait(1000ms);
    EXPECT_THAT(texts(), Contains("..downloading .. 5"));

    // Step 1 completes and adds its own line; the unfinished line of step 5 has to survive that.
    app->tap("1");
    app->wait(50ms);
    EXPECT_THAT(texts(), IsSupersetOf({"..downloading .. 5", "  completed 1!", "Data: 10%"}));
    EXPECT_EQ(platform().listenerCount(), 0) << "The watch goes on.";

    // A step runs once a run, so this only reads the progress that the other one left.
    app->tap("5");
    app->wait(50ms);
    EXPECT_THAT(texts(), Contains("  completed 5!"));
    EXPECT_EQ(asked("dload_subrubros"), 1);
}

TEST_F(Legacy, StatusEventsFillTheSlotsButNotTheConnectionLine) {
    arriveAt(scene::networkInformation);
    app->setConnection(Connection::None);
    expectAfter(500ms, [&] { return controls().contains("sysinfo2"); });
    EXPECT_THAT(texts(), Contains(Has("Info about your network:address127.0.0.1\n"
                                      "Device connected via wifi\nisConnectionRequiredtrue\n")));

    // The reachability values change with the event, but the "connected via" line keeps the wifi
    // it was built with.
    app->setConnection(Connection::Mobile);
    EXPECT_THAT(texts(), Contains("Information about your network:\naddress127.0.0.1\n"
                                  "Device connected via wifi\nisConnectionRequiredfalse\n"
                                  "isConnectionOnDemandfalse\nIsInteractionRequiredfalse\n"
                                  "IsReachableViaCellulartrue\nIsReachableViaWiFifalse\nisReachabletrue"));
}

TEST_F(Legacy, ExitEndsTheAppWhenThereIsNoConnection) {
    syncCatalogue();
    options.host.connection = Connection::None;
    arriveAt(scene::networkInformation);
    app->wait(500ms);
    EXPECT_EQ(alert(), "There is no Internet connection !");
    EXPECT_THAT(texts(), Contains(Has("no network connection")));
    // Checked before the tap as well, so that the exit is due to the button and not to the missing
    // connection.
    EXPECT_FALSE(app->exitRequested);
    app->tapText("Exit");
    EXPECT_TRUE(app->exitRequested);
}

TEST_F(Legacy, ArticlesAreChosenByATapAndOpenedByADoubleTap) {
    // The second record has a null summary and must still give a button that can be chosen.
    publisher.answer("titulos1",
                     R"([[7, "Salt", "White gold"], [8, "Bikes", null], [9, "Wine", "Old vines"]])");
    // The edition in the request is choiceID in base64: "12" becomes "MTI=".
    arriveAt(scene::articleTitles, [](MyData& mydata) { mydata.choiceID = "12"; });
    EXPECT_THAT(requested("titulos1"),
                ElementsAre("dload_domlar_titulos1.php?id_idioma=Mg==&id_edicion=MTI="));
    expectAfter(400ms, [&] { return texts().contains("Data: 100%"); });
    expectAfter(600ms, [&] { return texts().contains("Salt:-\nWhite gold  [...]"); });
    EXPECT_THAT(controls(), Not(Contains("progBar3")));
    expectAfter(1000ms, [&] { return controls().contains("backButton"); });

    // Two taps too far apart for a double tap: they choose article 8 and open nothing.
    app->tap("ed2");
    app->wait(500ms);
    app->tap("ed2");
    // Pressing ed3 already shows its summary, but the release falls on ed1, so the choice stays
    // with ed2.
    app->drag(app->findControl("ed3"), app->findControl("ed1"));
    EXPECT_THAT(texts(), Contains("Wine:-\nOld vines  [...]"));
    EXPECT_EQ(mydata().choiceTID, "8") << "A release outside the button chooses nothing.";
    EXPECT_EQ(currentScene(), scene::articleTitles);

    // The summary box still shows Wine, so a double tap on it chooses and opens that article.
    doubleTap("breve");
    EXPECT_EQ(mydata().choiceTID + mydata().choice1t, "9Wine");
    EXPECT_EQ(currentScene(), scene::mainMenu);
}

TEST_F(Legacy, ArticleListCopesWithShortLongAndMalformedAnswers) {
    arriveAtArticles(R"([[1, "Only", "12345"]])");
    EXPECT_THAT(controls(), Not(Contains("breve")));

    arriveAtArticles("<html>");
    EXPECT_THAT(texts(), Contains("\nNo listing"));
    EXPECT_THAT(controls(), Contains("homeButton"));

    // The fourth title stands where the summary box would.
    arriveAtArticles(R"([[1, "A", "123456"], [2, "B"], [3, "C"], [4, "D"], [5, "E"], [6, "F"]])");
    EXPECT_THAT(controls(), Contains("breve"));
    // This record has just an id and a title; the missing summary doesn't keep it from being
    // opened.
    doubleTap("ed4");
    EXPECT_EQ(mydata().choice1t, "D");
    EXPECT_EQ(currentScene(), scene::mainMenu);
}

TEST_F(Legacy, OfflineArticleListRaisesBothAlertsAndIsCleanedOnTheWayOut) {
    syncCatalogue();
    options.host.connection = Connection::None;
    environment.insert("CORVENA_OLDER_ENDPOINTS", "");
    arriveAt(scene::articleTitles);
    app->wait(3000ms);
    EXPECT_THAT(controls(), Not(Contains("homeButton")));
    EXPECT_EQ(platform().audio.soundOn(20), "econga.wav");
    EXPECT_EQ(alert(), "Network Error !");

    // The alerts queue up: closing the first brings out the second, and by then the main menu is
    // showing and the scene's sound has stopped.
    app->tapText("OK");
    EXPECT_EQ(alert(), "There is no Internet connection !");
    EXPECT_EQ(currentScene(), scene::mainMenu);
    EXPECT_EQ(platform().audio.soundOn(20), "");
}

TEST_F(Legacy, EventsPageReplacesItsProgressBarAndLeadsBack) {
    arriveAt(scene::eventsPage, [](MyData& mydata) { mydata.lastPage = scene::deviceInformation; });
    expectAfter(400ms, [&] { return texts().contains("Data: 10%"); });
    expectAfter(100ms, [&] { return webAddress() == mydata().PHPfiles + "data/events1.html"; });
    // Between the removal of the progress bar and the arrival of the back button the page has no
    // controls at all.
    EXPECT_THAT(controls(), IsEmpty());
    expectAfter(500ms, [&] { return controls().contains("backButton"); });

    app->tap("backButton");
    app->until(scene::deviceInformation);
    EXPECT_EQ(platform().audio.soundOn(2), "mconga.wav");
}

} // namespace
} // namespace corvena
