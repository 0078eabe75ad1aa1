/*
 * Walks through the beach, place and gallery pages as a user would and checks what they show,
 * request and log, and when. A test usually sets up the publisher's answers or faults, arrives at
 * a page with chosen data, lets the app's time pass and then taps or looks. The record of requests
 * spans visits, so tests that count again on a later visit clear it first.
 */
#include "core/text_rules.h"
#include "support/journey.h"

#include <QDir>

namespace corvena {
namespace {

class Guide : public Journey {
protected:
    void arriveAtBeach() {
        arriveAt(scene::beachDetail, [](MyData& data) {
            data.choice3ID = "1";
            data.nextTitle = "Beach";
        });
    }
    void scrollTo(const QString& control) {
        // Each drag moves the finger up by 300 points. After 40 without the control it gives up
        // silently, so the caller's next step has to notice.
        for (int drags = 0; drags < 40 && !controls().contains(control); ++drags)
            app->drag({160, 500}, {160, 200});
        app->wait(1000ms);
    }
    // Photos are joined with a space, so two on screen at once give a string that equals no single
    // name.
    [[nodiscard]] QString galleryPhoto() const { return images().filter("_M.jpg").join(u' '); }
};

TEST_F(Guide, FromTheAreasToABeachItsRouteAndBack) {
    arriveAt(scene::beachAreas);
    app->wait(800ms);
    EXPECT_THAT(texts(), IsSupersetOf({"Beaches", "Costa Norte", "Bahía del Sur"}));
    app->tapText("Costa Norte");
    expectSceneAfter(500ms, scene::beachList);
    expectAfter(2800ms, [&] { return texts().contains("10.37 km"); });

    app->tapText("Playa de los Vientos");
    app->until(scene::beachDetail);
    expectAfter(1100ms, [&] { return texts().contains("Playa de los Vientos"); });
    expectAfter(1700ms, [&] { return controls().contains("text2"); });
    EXPECT_THAT(images(), Contains("1_1_H.jpg"));
    EXPECT_THAT(controls().filter("ind"), ElementsAre("ind1", "ind2", "ind3"));
    EXPECT_TRUE(QFile::exists(documentPath("beaches/1_3_H.jpg")));

    scrollTo("directions");
    app->tap("directions");
    app->until(scene::directionsPage);
    EXPECT_THAT(mydata().webFind, Has("maps/dir/35.0310,+-19.9620" + QString(21, u'+') + "/35.1"));
    app->wait(1800ms);
    app->tap("backButton");
    app->until(scene::beachDetail);

    app->wait(1800ms);
    app->tap("backButton");
    expectSceneAfter(600ms, scene::beachList);
    app->tap("backButton");
    app->until(scene::beachAreas);
    EXPECT_THAT(eventNames(), IsSupersetOf({"s16a -- on wifi", "beaches4 to beaches3", "beaches3 goBack"}));
}

TEST_F(Guide, ThePublisherKnowsEveryArea) {
    for (int row = 0; row < 6; ++row) {
        arriveAt(scene::beachAreas, [](MyData& data) { data.provincia = island::both; });
        // Rows are 60 points apart, so the taps fall at 110, 170 and on to 410.
        app->tapAt({160, 110.0 + 60 * row});
        app->until(scene::beachList);
        app->wait(2800ms);
        EXPECT_THAT(texts(), Contains(Has(" km"))) << mydata().choice2.toStdString();
    }
    EXPECT_EQ(mydata().choice2, "Quilena");
}

TEST_F(Guide, BeachWithoutADistanceShowsNoneAndSortsAsAThousand) {
    // Distances count from latitude 35.031 on the same meridian: Close is 0.01 degrees away, or
    // 1.11 km. Beach 2 has a name but no position, and beach 3 has neither. Coordinates come both
    // as numbers and as strings, and the records do not arrive in order of distance.
    publisher.answer("dload_playas1c",
                     R"({"1":{"1":1,"2":"Overseas","7":50,"8":-19.962}, "2":{"1":2,"2":"Nowhere"},
                                           "3":{"1":3}, "4":{"1":4,"2":"Close","7":"35.041","8":"-19.962"},
                                           "5":{"1":5,"2":"Mainland","7":39.5,"8":-19.962}})");
    arriveAt(scene::beachList);
    app->wait(2800ms);
    EXPECT_THAT(texts().filter(" km"), testing::UnorderedElementsAre("1.11 km", "496.93 km", "1664.48 km"));
    EXPECT_LT(rectOf("Close").top(), rectOf("Mainland").top());
    // Nowhere sorts as 1000 km, so it falls between 496.93 and 1664.48.
    EXPECT_LT(rectOf("Mainland").top(), rectOf("Nowhere").top());
    EXPECT_LT(rectOf("Nowhere").top(), rectOf("Overseas").top());
}

TEST_F(Guide, FailedBeachPhotoIsTheOneThatIsFetchedAgain) {
    publisher.cut("/2_H.jpg");
    arriveAtBeach();
    app->wait(2000ms);
    // The photo that arrived is asked for once; a retry that started over with the first would ask
    // for it again.
    EXPECT_EQ(asked("/1_H.jpg"), 1);
    EXPECT_EQ(asked("/2_H.jpg"), 5);
    EXPECT_EQ(alert(), "Network Error !");
}

TEST_F(Guide, EachBeachRequestHasItsTriesAndAlertsOnce) {
    // Each row holds the request, when its first try comes, how many tries it gets and the pause
    // between them.
    const std::tuple<const char*, Millis, int, Millis> cases[] = {{"checkIfExistsBeach", 300ms, 4, 0ms},
                                                                  {"dload_playas4", 1100ms, 4, 200ms},
                                                                  {"/1_H.jpg", 800ms, 5, 0ms}};
    for (const auto& [target, first, tries, pause] : cases) {
        // Without both calls the fault and the requests of the previous case would count in this
        // one.
        publisher.clearFaults();
        clearRequests();
        publisher.cut(target);
        arriveAtBeach();
        expectTries(target, first, tries, pause);
        EXPECT_EQ(alert(), "Network Error !");
    }
}

TEST_F(Guide, BeachWithoutARecordAlertsAndBuildsNoText) {
    publisher.answer("dload_playas4", "[]");
    arriveAtBeach();
    expectAfter(1600ms, [&] { return !alert().isEmpty(); }); // The record is asked for at 1100 ms.
    expectAfter(500ms, [&] { return controls().contains("noListing"); });
    app->wait(5000ms);
    EXPECT_THAT(controls(), Not(testing::AnyOf(Contains("text2"), Contains("backButton"))));
}

TEST_F(Guide, BeachRecordAlertsOnlyOnceItsTriesAreSpent) {
    // The first answer is cut, and the retry 200 ms later takes a second.
    publisher.hold("dload_playas4");
    publisher.cut("dload_playas4", 1);
    arriveAtBeach();
    // The record is asked for at 1100 ms and again at 1300 ms, so by now just the second request
    // is held.
    app->wait(1300ms);
    ASSERT_EQ(publisher.held(), 1);
    // The held answer is a second late, yet with tries left this is no failure.
    app->wait(1000ms);
    publisher.release();
    app->wait(3000ms);
    EXPECT_EQ(alert(), "");
    EXPECT_THAT(texts(), Contains("Beach"));
    EXPECT_THAT(controls(), IsSupersetOf({"backButton", "text2"}));

    publisher.clearFaults();
    publisher.cut("dload_playas4");
    clearRequests();
    arriveAtBeach();
    // Four tries from 1100 ms on, 200 ms apart, come at 1100, 1300, 1500 and 1700 ms, and the last
    // one brings the alert.
    expectAfter(1700ms, [&] { return alert() == "Network Error !"; });
    EXPECT_EQ(asked("dload_playas4"), 4);
}

TEST_F(Guide, BeachPageFitsALongTextAndManyIndicators) {
    publisher.answer("checkIfExistsBeach", "30");
    // The text is the eighth value; its escaped line breaks make it 200 lines long, and the zeros
    // before it leave the beach without a position.
    publisher.answer("dload_playas4", R"([[1,0,0,0,0,0,0,")" + QByteArray("Line\\n").repeated(200) + "\"]]");
    arriveAtBeach();
    app->wait(4000ms);
    // The row of indicators is centred on the 320 points of the screen: the gap on its left equals
    // the one on its right.
    EXPECT_NEAR(rectOf("ind1").left(), 320 - rectOf("ind30").right(), 0.1);
    EXPECT_GT(rectOf("ind1").left(), 0);

    scrollTo("directions");
    EXPECT_GT(rectOf("directions").top(), rectOf("text2").bottom());
    app->tap("directions");
    EXPECT_EQ(currentScene(), scene::beachDetail) << "This beach has no position.";
}

TEST_F(Guide, PlaceOpensItsMapAndComesBack) {
    arriveAt(scene::placesList, [](MyData& data) {
        data.provincia = island::quilena;
        data.choiceID = "21";
        data.langID = language::german;
        data.gpsOn = false;
    });
    app->wait(1000ms);
    EXPECT_THAT(texts(), Contains("Karten"));
    EXPECT_THAT(controls(), Contains("switchNearMe"));
    EXPECT_EQ(images().count("elipse.png"), 7);

    app->tapText("San Amaro");
    expectSceneAfter(500ms, scene::mapPage);
    EXPECT_EQ(mydata().mapURL, publisher.root() + "maps/@34.843,-19.992,16z");
    app->wait(1800ms);
    app->tap("backButton");
    app->until(scene::placesList);

    // Leaving just after a tap cancels the way to the map.
    app->wait(1000ms);
    app->tapText("San Amaro");
    app->tap("backButton");
    // The map opened about 500 ms after the first tap, so three seconds would show a way that was
    // not cancelled.
    app->wait(3000ms);
    EXPECT_EQ(currentScene(), scene::mainMenu);
    EXPECT_EQ(eventNames().count("menu2w change Island = 2"), 2);
}

TEST_F(Guide, GalleryTurnsByItselfAndByItsButtons) {
    arriveAt(scene::photoGallery, [](MyData& data) { data.provincia = island::quilena; });
    EXPECT_THAT(eventNames(), ElementsAre("fotos", "fotos"));
    expectAfter(6000ms, [&] { return galleryPhoto() == "quilena_1_M.jpg"; });
    expectAfter(500ms, [&] { return controls().contains("stopButton"); });
    EXPECT_EQ(QDir(dataDir.filePath("tmp")).entryList({"quilena_*"}).size(), 15);
    EXPECT_EQ(asked("galeria/quilena/"), 15);

    const auto photoAfter = [&](Millis time) {
        app->wait(time);
        return galleryPhoto();
    };
    // The automatic turn falls between 2999 and 3999 ms from here.
    EXPECT_EQ(photoAfter(2999ms), "quilena_1_M.jpg");
    EXPECT_EQ(photoAfter(1000ms), "quilena_2_M.jpg");
    app->tap("leftButton");
    EXPECT_EQ(photoAfter(1000ms), "quilena_1_M.jpg");
    // The left button also reverses the automatic turning: three seconds after the tap it goes
    // from photo 1 back to 15.
    EXPECT_EQ(photoAfter(2000ms), "quilena_15_M.jpg") << "It wraps at once, not by way of every photo.";
    app->tap("rightButton");
    EXPECT_EQ(photoAfter(1000ms), "quilena_1_M.jpg");

    app->press({160, 250});
    EXPECT_EQ(photoAfter(3000ms), "quilena_1_M.jpg") << "A finger holds it.";
    app->release({160, 250});
    EXPECT_EQ(photoAfter(3000ms), "quilena_2_M.jpg");

    app->tap("stopButton");
    // A drag to the left brings the next photo even when stopped, and ten seconds later no further
    // one has come.
    app->drag({280, 250}, {60, 250});
    EXPECT_EQ(photoAfter(10s), "quilena_3_M.jpg");
    app->tap("rightButton");
    EXPECT_EQ(photoAfter(1000ms), "quilena_4_M.jpg");

    app->tap("backButton");
    expectSceneAfter(600ms, scene::mainMenu);
}

TEST_F(Guide, GalleryReportsAFailedPhotoOnlyFromItsSecondVisit) {
    publisher.cut("corvena/7_M.jpg");
    publisher.cut("corvena/9_M.jpg");
    arriveAt(scene::photoGallery);
    app->wait(7000ms);
    EXPECT_EQ(asked("/7_M.jpg"), 2);
    EXPECT_EQ(asked("/9_M.jpg"), 2);
    EXPECT_EQ(alert(), "");

    // Each failed photo is fetched again and counts its own failures.
    clearRequests();
    app->open(scene::photoGallery);
    app->until(scene::photoGallery);
    app->wait(500ms);
    QStringList requests = requested("galeria");
    // The tries of the two photos may interleave, so they are sorted. The exact match also shows
    // that none of the other photos is fetched again.
    requests.sort();
    EXPECT_EQ(requests, QStringList(5, "7_M.jpg") + QStringList(5, "9_M.jpg"));
    EXPECT_EQ(alert(), "Network Error !");
    // The second batch tries each once more, and the spent count ends it there.
    app->wait(500ms);
    EXPECT_EQ(std::tuple(asked("/7_M.jpg"), asked("/9_M.jpg")), std::tuple(6, 6));
}

TEST_F(Guide, OlderPlacesListSwitchesIslandAndOpensAMapImage) {
    arriveAt(scene::olderPlacesList);
    app->wait(800ms);
    EXPECT_THAT(texts(), IsSupersetOf({"Maps", "Casco Antiguo"}));
    app->tap("locButton1"); // Clearing one box ticks the other.
    EXPECT_EQ(mydata().provincia, island::quilena);
    app->tapText("Puerto Sabina");
    expectSceneAfter(200ms, scene::mapImagePage);
    EXPECT_EQ(std::tuple(mydata().choice2ID, mydata().choice2aID), std::tuple("13", "PUERTO-SABINA"));

    app->wait(1200ms);
    app->tap("backButton");
    app->until(scene::olderPlacesList);
    app->wait(800ms);
    app->tap("optionsButton");
    app->until(scene::settings);
    // Choosing an option leads back to the list from which the settings were opened.
    app->tap("options1");
    app->until(scene::olderPlacesList);
}

} // namespace
} // namespace corvena
