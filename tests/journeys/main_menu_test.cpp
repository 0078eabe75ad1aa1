/*
 * Drives the main menu from its timed build-up to the scenes it opens, with scripted answers
 * standing in for the publisher's server. Each test sets answers, host options or environment,
 * arrives at the menu, then waits and taps before reading back controls, texts, images, requests
 * and MyData. The waits carry the meaning: many checks hold only at a given moment after arrival
 * or after a drag.
 */
#include "support/bare_platform.h"
#include "support/journey.h"

#include <QUrl>

namespace corvena {
namespace {

class MainMenuJourney : public Journey {
protected:
    // Opens the menu again within the running app, so request counts and MyData carry over from
    // the earlier visit. The wait equals the steps in BuildsItselfInSteps: 300 + 200 + 100 + 100 +
    // 100 + 550 = 1350 ms, after which the grid is complete.
    void returnToMenu() {
        app->open(scene::mainMenu);
        app->until(scene::mainMenu);
        app->wait(1350ms);
    }
    // Swipes 280 units to the left at the grid's middle height, which brings later entries into
    // view. Win1 must already exist, so call this only once the menu is built.
    void dragGrid() {
        const qreal y = rectOf("Win1").center().y();
        app->drag({300, y}, {20, y});
    }
};

// The waits add up, so the steps fall at 300, 500, 600, 700, 800 and 1350 ms after arrival. Other
// tests rely on these times.
TEST_F(MainMenuJourney, BuildsItselfInSteps) {
    arriveAt(scene::mainMenu);
    EXPECT_THAT(app->events, ElementsAre(AnalyticsEvent{"s5", {{"language", "en"}}}));
    expectAfter(300ms, [&] { return images().contains("espacioDisponible.png"); });
    EXPECT_THAT(texts(), Contains("23.4°C"));
    expectAfter(200ms, [&] { return texts().contains("  Near me"); });
    expectAfter(100ms, [&] { return asked("checkPublicidadData3.php?i=2") == 1; });
    EXPECT_THAT(controls(), Contains("promotions"));
    expectAfter(100ms, [&] { return controls().contains("Win1"); });
    expectAfter(100ms, [&] { return controls().contains("options") && controls().contains("searchButton"); });
    expectAfter(550ms, [&] { return texts().contains("Restaurants"); });
    EXPECT_THAT(controls(), IsSupersetOf({"1", "itemLabel_1", "01"}));
}

TEST_F(MainMenuJourney, EachKindOfEntryOpensItsScene) {
    const struct {
        int provincia;
        // The island can change the target while choiceID stays the same: "Beaches" is 101 on
        // both, but opens beachAreas on one and beachList on the other.
        QString caption, scene, choiceID;
    } cases[] = {
        {island::corvena, "Restaurants", scene::subcategoryList, "8"},
        {island::corvena, "Bars & cafés", scene::businessListing, "3"},
        {island::corvena, "Island info", scene::informationPage, "19"},
        {island::corvena, "Maps", scene::placesList, "21"},
        {island::corvena, "Beaches", scene::beachAreas, "101"},
        {island::quilena, "Beaches", scene::beachList, "101"},
        {island::quilena, "Photos", scene::photoGallery, "102"},
    };
    for (const auto& [provincia, caption, target, choiceID] : cases) {
        arriveAtFinishedMenu(provincia);
        // Stops as soon as the caption is among the texts, so an entry on the first page needs no
        // drag; after four drags it gives up and the tap has to find the caption.
        for (int drags = 0; drags < 4 && !texts().contains(caption); ++drags)
            dragGrid();
        // A tap less than 600 ms after a drag opens nothing, as TapJustAfterADragDoesNotCount
        // shows.
        app->wait(600ms);
        // Arrival logs events of its own; clearing them leaves those that follow the tap.
        app->events.clear();
        app->tapText(caption);
        // Checked before any further wait: the promotions button goes with the tap itself, 100 ms
        // ahead of the new scene.
        EXPECT_THAT(controls(), Not(Contains("promotions")));
        expectSceneAfter(100ms, target);
        EXPECT_THAT(app->events,
                    IsSupersetOf({AnalyticsEvent{"menu1", {{"island", QString::number(provincia)}}},
                                  AnalyticsEvent{"menu1w", {{"choice", choiceID}}}}));
    }
}

TEST_F(MainMenuJourney, TapJustAfterADragDoesNotCount) {
    arriveAtFinishedMenu();
    dragGrid();
    // One millisecond short of the 600 ms after which a tap counts again.
    app->wait(599ms);
    app->tap("9");
    // An accepted tap opens its scene after 100 ms, so a full second would reveal one.
    app->wait(1000ms);
    EXPECT_EQ(currentScene(), scene::mainMenu);
    // The entry's title is still recorded, which shows that the tap reached the tile and only the
    // opening was held back.
    EXPECT_EQ(mydata().choice1, "Excursions");
}

TEST_F(MainMenuJourney, GridHoldsTwentyEntriesAndCutsCaptionsAtWholeCharacters) {
    // Both arrays stay open here; the loop appends to them and the closing bracket is added when
    // the answers are set.
    QByteArray categories = "[[1,0,0,0,0,1,0,0,3]";
    // In UTF-8 the é takes bytes 38 and 39, so a cut between them would leave a broken character.
    // The expected caption drops it whole and keeps the 37 letters before it.
    QByteArray titles = "[[1,2,\"" + QByteArray(37, 'a') + "éz\"]";
    // Adds 30 categories to the first. Twenty places hold category 1 and the 19 ids from 30 to 48,
    // so "Entry 48" is the last, and neither "Entry 49" nor the extra entry "Beaches" finds room.
    for (int id = 30; id < 60; ++id) {
        categories += QString(",[%1,0,0,0,0,%1,0,0,3]").arg(id).toUtf8();
        titles += QString(R"(,[%1,2,"Entry %1"])").arg(id).toUtf8();
    }
    publisher.answer("dloadc2.php", categories + "]");
    publisher.answer("1dload1n.php", titles + "]");
    arriveAtFinishedMenu();
    EXPECT_THAT(texts(), Contains(QString(37, u'a') + " .."));
    for (int drags = 0; drags < 5; ++drags)
        dragGrid();
    app->wait(1000ms);
    EXPECT_THAT(texts(), Contains("Entry 48"));
    EXPECT_THAT(texts(), Not(testing::AnyOf(Contains("Entry 49"), Contains("Beaches"))));
}

TEST_F(MainMenuJourney, CategoryWithoutATitleLeavesItsPositionEmpty) {
    publisher.answer("dloadc2.php",
                     "[[1,0,0,0,0,1,0,0,3], [2,0,0,0,0,2,0,0,3], [3,0,0,0,0,3,0,0,3], [4,0,0,0,0,4,0,0,3]]");
    // Null and empty differ: the null title of 2 removes its tile and label, while the empty title
    // of 3 keeps both.
    publisher.answer("1dload1n.php", R"([[1,2,"First"], [2,2,null], [3,2,""], [4,2,"Fourth"]])");
    arriveAtFinishedMenu();
    EXPECT_THAT(controls(),
                IsSupersetOf({"1", "itemLabel_1", "3", "itemLabel_3", "4", "itemLabel_4", "5", "6"}));
    EXPECT_THAT(controls(), Not(testing::AnyOf(Contains("2"), Contains("itemLabel_2"))));
    EXPECT_THAT(texts(), IsSupersetOf({"First", "Fourth", "Beaches", "Photos"}));
    // Two rows: the second position is under the first, the fourth under the third.
    EXPECT_EQ(rectOf("4").center().x(), rectOf("3").center().x());
    EXPECT_GT(rectOf("4").center().y(), rectOf("3").center().y());

    // The missing tile has no name to tap, so its place is worked out from the column of "1" and
    // the row of "4".
    app->tapAt({rectOf("1").center().x(), rectOf("4").center().y()});
    app->wait(1000ms);
    EXPECT_EQ(currentScene(), scene::mainMenu);
    EXPECT_NE(mydata().choiceID, "2");
}

TEST_F(MainMenuJourney, WithoutACatalogueOnlyTheExtraEntriesShow) {
    launch(scene::mainMenu);
    app->wait(1350ms);
    // With no categories before them, the extra entries are numbered from 1.
    EXPECT_THAT(controls().filter("itemLabel_"), ElementsAre("itemLabel_1", "itemLabel_2"));
    EXPECT_FALSE(QFile::exists(documentPath("kelmor.sqlite")));
}

TEST_F(MainMenuJourney, AdvertsRotateAndLeadToTheirTargets) {
    arriveAt(scene::mainMenu);
    const QByteArray picture = *platform().files.read(File::document("qmark.png"));
    // Setting answers after arrival is still in time, because the advert list is first requested
    // 600 ms into the build.
    publisher.answer("publicidad/", picture);
    publisher.answer("checkPublicidadData3", R"([[0,"101",0,0,"a.png",5,"35.1",-19.9,9,"Gull",null],
        [0,7,0,0,"kelmor.sqlite",1], [0,0,0,0,"b.png",3,null,null,null,"Ferry","ferry.example"]])");
    app->wait(600ms);
    // No advert has loaded yet, so this tap must leave the menu in place for the rotation that
    // follows.
    app->tap("adBanner");
    expectAfter(3000ms, [&] { return images().contains("a.png"); });
    // a.png carries a 5 and gives way after 5000 ms. The row between them, which names the sqlite
    // file as its picture, gets neither a turn nor a request.
    expectAfter(5000ms, [&] { return images().contains("b.png"); });
    EXPECT_EQ(asked("kelmor"), 0);

    app->tap("options");
    // While the options are open, a tap at the banner's height must not follow the advert; the
    // second tap on "options" closes them again.
    app->tapAt({20, rectOf("adBanner").center().y()});
    EXPECT_EQ(currentScene(), scene::mainMenu);
    app->tap("options");
    app->tap("adBanner");
    app->until(scene::webAdvertPage);
    EXPECT_EQ(mydata().aTitle, "ferry.example");

    returnToMenu();
    // The rotation starts over on return. a.png is due at 600 + 3000 = 3600 ms and stays for 5000,
    // so the tap at 1350 + 3000 = 4350 ms falls within its turn.
    app->wait(3000ms);
    app->tap("adBanner");
    app->until(scene::businessDetail);
    EXPECT_EQ(std::tuple(mydata().choice3ID, *mydata().nextTitle, *mydata().lat),
              std::tuple("101", "Gull", 35.1));
}

TEST_F(MainMenuJourney, FailuresAreSilentAndRetriedByTheirOwnRules) {
    for (const char* endpoint : {"1checkPromo1", "checkPublicidadData3", "weather?q="})
        publisher.cut(endpoint);
    publisher.answer("img/w/", "gone", 404);
    arriveAt(scene::mainMenu);
    EXPECT_EQ(asked("1checkPromo1"), 3) << "All at once.";
    expectTries("checkPublicidadData3", 600ms, 3, 0ms);
    EXPECT_EQ(asked("1checkPromo1"), 3);
    EXPECT_EQ(asked("weather?q="), 1);
    EXPECT_THAT(controls(),
                Not(testing::AnyOf(Contains("promotions"), Contains("01"), Contains("temperature"))));

    returnToMenu();
    // A new visit asks for promotions three more times, 3 + 3 = 6, but for adverts just once more,
    // 3 + 1 = 4.
    EXPECT_EQ(asked("1checkPromo1"), 6);
    EXPECT_EQ(asked("checkPublicidadData3"), 4);
    EXPECT_EQ(alert(), "");
}

TEST_F(MainMenuJourney, RefusedAdvertImageEndsTheRotation) {
    publisher.answer("publicidad/", "gone", 404);
    arriveAtFinishedMenu();
    // Far longer than any turn in the rotation, so a second request would have shown up.
    app->wait(60s);
    EXPECT_EQ(asked("publicidad/"), 1);
    EXPECT_THAT(images(), Contains("espacioDisponible.png"));
}

TEST_F(MainMenuJourney, AdvertThatBreaksOffShowsThePlaceholderAndLeadsNowhere) {
    // A PNG's signature and header chunk fill the first 33 bytes, so 40 bytes look like a picture
    // but hold no complete image data. The request succeeds and the decoding fails.
    publisher.answer("publicidad/", pngOf({8, 8}, Qt::red).first(40));
    publisher.answer("checkPublicidadData3", R"([[0,"101",0,0,"a.png",1,null,null,null,"Gull",null]])");
    arriveAtFinishedMenu();
    app->wait(3000ms);
    // Without this, the placeholder could merely mean that the picture had not been requested yet.
    ASSERT_GE(asked("publicidad/a.png"), 1);
    EXPECT_THAT(images(), Contains("espacioDisponible.png"));
    app->tap("adBanner");
    app->wait(1000ms);
    EXPECT_EQ(currentScene(), scene::mainMenu);
}

TEST_F(MainMenuJourney, IslandControlChangesTitleGridAndPromotions) {
    // Region 2 has no promotions, so the button has to vanish when the island changes.
    publisher.answer("1checkPromo1.php?r=2", "[]");
    for (const char* control : {"quilenaLabel", "quilenaSwitch"}) {
        arriveAtFinishedMenu();
        // Makes sure the entry was there before, so that its absence later proves the grid was
        // rebuilt.
        ASSERT_THAT(texts(), Contains("Nightlife"));
        app->tap("options");
        app->tap(control);
        EXPECT_EQ(texts().count("Quilena"), 2) << "The title and the item.";
        expectAfter(600ms, [&] { return !controls().contains("optionsMenu"); });
        app->wait(650ms);
        EXPECT_THAT(texts(), Contains("Restaurants"));
        EXPECT_THAT(texts(), Not(Contains("Nightlife")));
        EXPECT_THAT(controls(), Not(testing::AnyOf(Contains("promotions"), Contains("01"))));
    }
}

TEST_F(MainMenuJourney, OptionsLeadToTheLinksAndThroughSettingsBack) {
    const std::array<QString, 3> links[] = {{"fb", "Facebook", "social/facebook/"},
                                            {"insta", "Instagram", "social/instagram/"},
                                            {"whoAreWe", "Who we are", "home/"}};
    arriveAtFinishedMenu();
    for (const auto& [item, title, path] : links) {
        app->tap("options");
        app->tap(item);
        app->until(scene::linksPage);
        EXPECT_EQ(mydata().webTitle, title);
        EXPECT_EQ(mydata().URL1, publisher.root() + path);
        app->wait(500ms);
        app->tap("backButton");
        app->until(scene::mainMenu);
        // Coming back builds the menu anew, and the next round needs it finished.
        app->wait(1350ms);
    }
    app->tap("options");
    app->tap("lang");
    app->until(scene::settings);
    app->tapText("Deutsch");
    app->tapText("Ok");
    app->until(scene::mainMenu);
    app->wait(1350ms);
    // The two leading spaces belong to the texts, which are compared whole.
    EXPECT_THAT(texts(), IsSupersetOf({"  In meiner Nähe", "  Siehe alle SONDERANGEBOTE"}));
}

TEST_F(MainMenuJourney, RecommendationNamesTheDevicesOwnStoreFirst) {
    environment.insert("CORVENA_APPLE_STORE_PAGE", "a.example/x");
    environment.insert("CORVENA_ANDROID_STORE_PAGE", "store");
    environment.insert("CORVENA_ANDROID_DOWNLOAD_PAGE", "download");
    options.host.language = "es";
    const QString start =
        "mailto:?subject=Corvena%20Quilena%20App&body=Aqu%C3%AD%20hay%20una%20aplicaci%C3%B3n%20que"
        "%20disfrutar%C3%A1s%3A%0D%0A%0D%0A%0D%0A";
    // Each address is followed by two CR LF pairs. The iPhone gets the Apple page and then the
    // Android store page; the other phone gets the Android download page first and then the Apple
    // page.
    const std::pair<QString, QString> cases[] = {{"iPhone", "a%2Eexample%2Fx%0D%0A%0D%0Astore%0D%0A%0D%0A"},
                                                 {"Phone", "download%0D%0A%0D%0Aa.example%2Fx%0D%0A%0D%0A"}};
    for (const auto& [model, addresses] : cases) {
        options.host.model = model;
        arriveAtFinishedMenu();
        app->tap("options");
        app->tap("recommend");
        // Exactly one address in each round, so the second arrival must start with an empty list.
        EXPECT_THAT(app->opened, ElementsAre(start + addresses));
    }
}

TEST_F(MainMenuJourney, NearMeRowFollowsLocation) {
    arriveAtFinishedMenu();
    app->tap("switchNearMe");
    EXPECT_FALSE(mydata().nearMe);

    // Takes effect with the next arrival; the row then shows a request in place of its switch.
    options.host.location = LocationEvent{.errorCode = LocationEvent::switchedOff};
    arriveAtFinishedMenu();
    EXPECT_THAT(texts(), Contains("  Please turn on location services"));
    EXPECT_THAT(controls(), Not(Contains("switchNearMe")));
}

} // namespace
} // namespace corvena
