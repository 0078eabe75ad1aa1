/*
 * Checks the scenes that list businesses, promotions, beaches and search results. AnyList runs the
 * same tests on six of them for what they share: retries, alerts, empty answers and thumbnails.
 * Lists covers what differs, such as sorting by distance, choice of endpoint, search and the
 * values handed to the detail scene. Each test scripts the publisher or the host first, enters the
 * scene with the MyData fields it reads, and then compares the requests made with what is on
 * screen. Waits are cumulative, so inserting one shifts every later moment in that test.
 */
#include "core/text_rules.h"
#include "support/journey.h"

#include <QDirIterator>

namespace corvena {
namespace {

const QString noInternet = "There is no Internet connection !";

/// What every scene that lists records from the server must do alike.
struct ListScene {
    const char* name;
    // Matched against the requests, to count them and to attach answers and faults to this scene's
    // list alone.
    const char* endpoint;
    // The promotion lists use the shorter "L.jpg" because they may ask for "1_PL.jpg" as well as
    // "1_L.jpg", and both have to be counted and cut.
    const char* thumbnails;
};

class AnyList : public Journey, public testing::WithParamInterface<ListScene> {
protected:
    // Seeds the fields for all six scenes at once, whether or not the current one reads them: an
    // id, a heading and a search word already wrapped in percent signs.
    void arrive() {
        arriveAt(GetParam().name, [](MyData& data) {
            data.choiceID = "8";
            data.choice2 = "Costa Norte";
            data.searchWord = "%café%";
        });
    }
    // Counts the no-internet alerts at the head of the queue and stops at the first other text or
    // at no alert. A different alert is therefore left standing for the test to notice.
    int dismissAlerts() {
        int alerts = 0;
        for (; alert() == noInternet; ++alerts)
            app->tapText("OK");
        return alerts;
    }
};

// The scene name becomes the suffix of the test name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, AnyList,
                         testing::Values(ListScene{scene::businessListing, "anuncios1d1.php", "/1_L.jpg"},
                                         ListScene{scene::searchResults, "companySearch1.php", "/1_L.jpg"},
                                         ListScene{scene::allPromotions, "1getPromoAll2.php", "L.jpg"},
                                         ListScene{scene::categoryPromotions, "anuncios6d1.php", "L.jpg"},
                                         ListScene{scene::beachList, "dload_playas1c.php", "/1_L.jpg"},
                                         ListScene{scene::olderBeachList, "dload_playas1b.php", "/1_L.jpg"}),
                         [](const auto& info) { return info.param.name; });

// Gives an empty array if the file can't be opened, so a thumbnail that vanished compares unequal
// to the picture read earlier.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest finds this by the argument's namespace. Without it a failing test would print the
// struct as raw bytes, here mere pointers.
void PrintTo(const ListScene& list, std::ostream* out) {
    *out << list.name;
}

TEST_P(AnyList, WithoutConnectionAlertsTwiceAndAsksNothing) {
    options.host.connection = Connection::None;
    arrive();
    app->wait(700ms);
    EXPECT_THAT(requested(".php"), IsEmpty());
    EXPECT_EQ(dismissAlerts(), 2);
    app->until(scene::mainMenu);
}

// The four tries fit into the first 900 ms. The long wait afterwards shows that no fifth follows,
// and that a failure isn't presented as an empty list.
TEST_P(AnyList, GivesUpAfterFourFailures) {
    publisher.cut(GetParam().endpoint);
    arrive();
    expectAfter(900ms, [&] { return alert() == noInternet; });
    app->wait(5000ms);
    EXPECT_EQ(asked(GetParam().endpoint), 4);
    EXPECT_THAT(controls(), Not(Contains("noListing")));
    EXPECT_EQ(dismissAlerts(), 1);
}

// An answer that can't be parsed counts as an empty list: the box appears and nothing is reported
// as a network fault.
TEST_P(AnyList, EmptyOrMalformedAnswerShowsTheBox) {
    for (const char* body : {"[]", "<html>Error</html>"}) {
        publisher.answer(GetParam().endpoint, body);
        arrive();
        expectAfter(1300ms, [&] { return controls().contains("noListing"); });
        EXPECT_THAT(texts(), Contains(Has("\n Ninguno \n No listing \n Kein Angebot \n Nessuno")));
    }
}

TEST_P(AnyList, AnswerAfterLeavingChangesNothing) {
    publisher.hold(GetParam().endpoint);
    arrive();
    app->wait(1500ms);
    // Makes sure that a request really is pending; otherwise the release below would deliver
    // nothing and the test would prove nothing.
    ASSERT_EQ(publisher.held(), 1);
    app->tap("homeButton");
    app->until(scene::mainMenu);
    publisher.release();
    app->wait(5000ms);
    EXPECT_EQ(asked(GetParam().thumbnails), 0);
    EXPECT_THAT(images(), Not(Contains("qmark.png")));
}

TEST_P(AnyList, FailingThumbnailsAlertOnceButMissingOnesNever) {
    publisher.answer(GetParam().thumbnails, "gone", 404);
    arrive();
    app->wait(12s);
    // A 404 is final, so each row asks once and this count equals the number of rows with a
    // picture to fetch. The second half relies on it.
    const int rows = asked(GetParam().thumbnails);
    EXPECT_GT(rows, 1);
    EXPECT_THAT(images(), Contains("qmark.png"));
    EXPECT_EQ(alert(), "");

    clearRequests();
    publisher.cut(GetParam().thumbnails);
    arrive();
    // A failed thumbnail is tried again at once, so its four tries fall on one instant.
    for (Millis elapsed = 0ms; elapsed < 12s; elapsed += 50ms) {
        app->wait(50ms);
        ASSERT_EQ(asked(GetParam().thumbnails) % 4, 0) << elapsed.count() << " ms";
    }
    // With 6 rows that makes 24 requests, yet a single alert for the whole list.
    EXPECT_EQ(asked(GetParam().thumbnails), 4 * rows);
    EXPECT_EQ(dismissAlerts(), 1);
}

TEST_P(AnyList, CachedThumbnailsAreReusedOnMobileDataAndKeptWhenFetchingFails) {
    arrive();
    app->wait(20s);
    const int rows = asked(GetParam().thumbnails);
    // A thumbnail that is on screen, and its file.
    QString path;
    // Cached files carry the record's id in front, as in "101_1_L.jpg", so the pattern finds them
    // in whichever folder the scene uses.
    QDirIterator files(dataDir.filePath("documents"), {"*_1_L.jpg"}, QDir::Files,
                       QDirIterator::Subdirectories);
    // next() moves on to a file and filePath() then names that same file. The loop ends at the
    // first one on screen, or with an empty path, which the assertion below catches.
    while (path.isEmpty() && files.hasNext())
        if (images().contains(QFileInfo(files.next()).fileName()))
            path = files.filePath();
    ASSERT_FALSE(path.isEmpty());
    const QString cached = QFileInfo(path).fileName();
    const QByteArray picture = readFile(path);

    // A failed download of a cached thumbnail is not tried again.
    struct Case {
        Connection connection;
        bool failing;
        int requests;
    };
    // On wifi each thumbnail is fetched again even though it is cached, on mobile data none is.
    // The failing round expects rows requests, not 4 * rows as for a thumbnail without a cached
    // copy.
    for (const auto& [connection, failing, requests] : {Case{Connection::Wifi, false, rows},
                                                        {Connection::Wifi, true, rows},
                                                        {Connection::Mobile, false, 0}}) {
        SCOPED_TRACE(failing ? "failing" : connection == Connection::Wifi ? "wifi" : "mobile");
        // The cut from the failing round would otherwise last into the mobile one, and the earlier
        // requests would be counted again.
        publisher.clearFaults();
        clearRequests();
        if (failing)
            publisher.cut(GetParam().thumbnails);
        options.host.connection = connection;
        arrive();
        app->wait(20s);
        EXPECT_EQ(asked(GetParam().thumbnails), requests);
        EXPECT_THAT(images(), Contains(cached));
        // A failed download must not truncate or replace the file that is already there.
        EXPECT_EQ(readFile(path), picture);
        EXPECT_EQ(alert(), "");
    }
}

class Lists : public Journey {
protected:
    /// Far lies 0.1 degrees north of the device, Near and Twin 0.01, and Abroad more than 100 km.
    void answerWithFourBusinesses(const QString& endpoint) {
        // Mixes numbers with numeric strings and null, and adds an entry that is no record and an
        // id that is no file name. The device stands at latitude 35.031, so 35.131 gives 0.1
        // degrees, about 11.12 km, and 35.041 about 1.11 km.
        publisher.answer(
            endpoint, R"([[1,"Far","corvena","2","35.131","-19.962",9], [2,"Abroad","corvena",0,36,-19.962,9],
            "stray", [3,"Near","corvena",null,35.041,-19.962,"7"], ["../x","Twin","corvena","0",35.041,-19.962,9]])");
    }
    // Returns the row texts from top to bottom, a title followed by its distance, so row n starts
    // at index 2n. The limits on left and top keep out the heading and whatever lies in the
    // thumbnail column.
    [[nodiscard]] QStringList rowTexts() const {
        QStringList rows;
        auto seen = app->screen().texts;
        // Stable, so that texts at the same height keep the order in which the screen reports
        // them. It sorts a copy, not the screen's own list.
        std::ranges::stable_sort(seen, {}, [](const Sighting& text) { return text.rect.top(); });
        for (const Sighting& text : seen)
            if (text.rect.left() > 90 && text.rect.top() > 70)
                rows.append(text.what);
        return rows;
    }
};

TEST_F(Lists, SubcategoryLeadsToItsListingAndBack) {
    arriveAt(scene::subcategoryList, [](MyData& data) {
        data.choiceID = "8";
        data.subCat = true;
    });
    EXPECT_THAT(requested("1checkPromo2"), ElementsAre("1checkPromo2.php?r=1&c=8"));
    expectAfter(1000ms, [&] { return texts().contains("Tapas"); });
    EXPECT_THAT(texts(), Contains("Restaurants"));
    EXPECT_EQ(images().count("star.png"), 2);

    app->tapText("Tapas");
    app->tapText("Fish & seafood"); // The later of two quick taps wins.
    expectSceneAfter(500ms, scene::businessListing);
    EXPECT_THAT(eventNames(), ElementsAre("menu2w", "s9 = 1", "menu3"));
    app->wait(1900ms);
    // "ODE=" is base64 for "81", the id of the second choice. ElementsAre also rules out a request
    // for the first one.
    EXPECT_THAT(requested("anuncios2d"), ElementsAre("3Adload_anuncios2d1.php?id_subcategoria=ODE="));
    EXPECT_THAT(texts(), IsSupersetOf({"Fish & seafood", "La Gaviota Azul"}));

    app->tap("backButton");
    app->until(scene::subcategoryList);
}

TEST_F(Lists, TitleThatShrankOntoOneLineIsCentredWhereAShortOneIs) {
    // The two sizes differ in shape as well, 9:16 against 3:4, so the title is checked under two
    // layouts.
    for (const auto& [model, pixels] : {std::pair("Phone", QSize(720, 1280)), {"iPad", QSize(1536, 2048)}}) {
        SCOPED_TRACE(pixels.width());
        options.host.model = model;
        options.host.pixels = pixels;
        std::vector<QRectF> titles;
        for (const QString title : {"Unterkunft", "Ferienwohnungsvermietung"}) {
            arriveAt(scene::businessListing, [&](MyData& data) { data.choice2 = title; });
            app->wait(1300ms);
            titles.push_back(rectOf(title));
        }
        // Compares centres, not tops: a shrunk title is less tall, so its top edge may differ even
        // when it sits correctly.
        EXPECT_EQ(titles[0].center().y(), titles[1].center().y());
    }
}

TEST_F(Lists, SubcategoriesShowThoughTheirPromotionCountsFail) {
    // Cuts the promotion counts alone. They are an extra to the list, so their failure raises an
    // alert but doesn't hold back the subcategories.
    publisher.cut("1checkPromo2");
    arriveAt(scene::subcategoryList, [](MyData& data) { data.choiceID = "8"; });
    expectTries("1checkPromo2", 0ms, 3, 0ms);
    EXPECT_EQ(alert(), "Network Error !");
    EXPECT_THAT(texts(), Contains("Tapas"));
}

TEST_F(Lists, EndpointFollowsLevelAndIsland) {
    // With subCat set the id comes from choice2aID, "81" or "ODE=" in base64, otherwise from
    // choiceID, "3" or "Mw==". The island picks the script: the name ends in 2 for quilena and has
    // no such digit for both.
    const std::tuple<const char*, bool, int, QString> cases[] = {
        {scene::businessListing, true, island::quilena, "3Adload_anuncios2d2.php?id_subcategoria=ODE="},
        {scene::businessListing, true, island::both, "1dload_anuncios2d.php?id_subcategoria=ODE="},
        {scene::businessListing, false, island::quilena, "3Adload_anuncios1d2.php?id_categoria=Mw=="},
        {scene::businessListing, false, island::both, "3dload_anuncios1d.php?id_categoria=Mw=="},
        {scene::categoryPromotions, true, island::quilena,
         "1dload_anuncios5d2.php?id_subcategoria=ODE=&l=Mg=="},
        {scene::categoryPromotions, false, island::both, "1dload_anuncios6d.php?id_categoria=Mw==&l=Mg=="},
    };
    for (const auto& [name, subCat, provincia, target] : cases) {
        clearRequests();
        // Init-captures copy the structured bindings under their own names, since some compilers
        // refuse to capture such bindings directly.
        arriveAt(name, [&, subCat = subCat, provincia = provincia](MyData& data) {
            data.subCat = subCat;
            data.provincia = provincia;
            data.choiceID = "3";
            data.choice2aID = "81";
        });
        app->wait(300ms);
        EXPECT_THAT(requested(".php"), ElementsAre(target));
    }
}

TEST_F(Lists, ListingSortsByDistanceUntilNearMeIsSwitchedOff) {
    answerWithFourBusinesses("anuncios1d1");
    options.host.language = "de";
    arriveAt(scene::businessListing);
    expectAfter(1900ms, [&] { return texts().contains("Near"); });
    // Near and Twin tie and keep the order of the answer. Abroad lies 0.969 degrees away, over 100
    // km, so it shows the fallback text in place of a distance. German output uses a decimal
    // comma.
    EXPECT_THAT(rowTexts(), ElementsAre("Near", "1,11 km", "Twin", "1,11 km", "Far", "11,12 km", "Abroad",
                                        "Nach Vereinbarung"));
    // Far has the count "2"; the 0, null and "0" of the others must not earn a star.
    EXPECT_EQ(images().count("star.png"), 1);
    EXPECT_THAT(requested("/1_L.jpg"), testing::SizeIs(3)) << "An id that is no file name is never fetched.";

    // The switch loads the scene again, now in the order of the answer, where Far comes first.
    app->tap("switchNearMe");
    app->until(scene::businessListing);
    app->wait(1900ms);
    EXPECT_EQ(rowTexts().value(0), "Far");

    app->tapText("Near");
    app->until(scene::businessDetail);
    const MyData& data = mydata();
    // The accuracy came as the string "7" and is handed over as a number. The optional fields must
    // be set here, since they are dereferenced.
    EXPECT_EQ(
        std::tuple(data.changeItem, data.choice3ID, *data.nextTitle, *data.lat, *data.acc, data.lastPage),
        std::tuple(3, "3", "Near", 35.041, 7, scene::businessListing));
}

TEST_F(Lists, EqualDistancesKeepTheOrderOfTheAnswer) {
    QStringList records;
    // The ids fall from 30 to 1, so sorting ties by id would reverse the rows. Thirty records
    // matter too: many std::sort implementations treat short ranges with insertion sort, which
    // would hide an unstable sort.
    for (int id = 30; id > 0; --id)
        records.append(QString(R"([%1,"Tie %1","corvena",0,35.041,-19.962,9])").arg(id));
    publisher.answer("anuncios1d1", '[' + records.join(',').toUtf8() + ']');
    arriveAt(scene::businessListing);
    app->wait(1900ms);
    EXPECT_THAT(rowTexts().filter("Tie").mid(0, 3), ElementsAre("Tie 30", "Tie 29", "Tie 28"));
}

TEST_F(Lists, ListingMeasuresOnlyFromARealFixAndAgainOnResume) {
    answerWithFourBusinesses("anuncios1d1");
    arriveAt(scene::businessListing);
    app->sendLocation({.errorCode = LocationEvent::unknown});
    app->tapText("OK");
    mydata().gpsOn = true;
    // Location counts as on and a position is filled in, but it is a placeholder. Measuring from
    // it would give distances to a place where the device never was.
    app->application.app.gps1.fillPlaceholder();
    app->wait(3000ms);
    EXPECT_EQ(rowTexts().count("By appointment"), 4);

    app->sendLocation({.latitude = 35.131, .longitude = -19.962});
    // A new fix alone doesn't redraw the rows; the distances change when the app resumes.
    EXPECT_EQ(rowTexts().count("By appointment"), 4);
    app->resume();
    // The device now stands at Far. Near is 35.131 - 35.041 = 0.09 degrees away, about 10.01 km.
    EXPECT_THAT(rowTexts().mid(0, 4), ElementsAre("Far", "0 km", "Near", "10.01 km"));

    // 100 km is a distance still, 100.01 km no more.
    for (const auto& [latitude, line] : {std::pair(35.1007, "100 km"), {35.1006, "By appointment"}}) {
        // 36 - 35.1007 = 0.8993 degrees is just under 100 km; one ten-thousandth of a degree more
        // crosses the limit. Abroad is the fourth row, so its texts start at index 6.
        app->sendLocation({.latitude = latitude, .longitude = -19.962});
        app->resume();
        EXPECT_THAT(rowTexts().mid(6), ElementsAre("Abroad", line));
    }
}

TEST_F(Lists, LateThumbnailsShowAtTheReloadAndAfterAPull) {
    for (const bool pulls : {false, true}) {
        // The first round leaves the file in the cache, and a cached picture would show at once in
        // the second.
        QFile::remove(documentPath("101_1_L.jpg"));
        publisher.hold("101/1_L.jpg");
        arriveAt(scene::businessListing, [](MyData& data) {
            data.subCat = true;
            data.choice2aID = "81";
        });
        // Released after 2 s, the picture is in time for the list's own reload. After 5 s that
        // reload is over, so the picture arrives unseen until the list is pulled down.
        app->wait(pulls ? 5000ms : 2000ms);
        publisher.release();
        // Lets the released answer be handled first, so that the check below sees a stored picture
        // that isn't shown yet.
        app->settle();
        const auto shown = [&] { return images().contains("101_1_L.jpg"); };
        if (!pulls) {
            expectAfter(2400ms, shown);
            continue;
        }
        EXPECT_FALSE(shown());
        app->drag({160, 120}, {160, 420});
        app->wait(1000ms);
        EXPECT_TRUE(shown());
    }
}

TEST_F(Lists, SearchGoesFromTheMainMenuToABusinessAndBack) {
    arriveAt(scene::mainMenu);
    app->wait(1400ms);
    app->tap("searchButton");
    EXPECT_THAT(texts(), Contains("search for"));
    app->type("café");
    EXPECT_EQ(mydata().searchLineX, 110);
    app->submit();
    app->until(scene::searchResults);
    expectAfter(1900ms, [&] { return texts().contains("Café del Muelle"); });
    // The typed word is wrapped in percent signs and then encoded in base64, and "MQ==" stands for
    // "1".
    EXPECT_THAT(requested("companySearch1"),
                ElementsAre("companySearch1.php?s=" + base64("%café%") + "&p=MQ=="));
    EXPECT_THAT(texts(), Contains("café"));
    EXPECT_THAT(images(), Not(Contains("star.png")));

    app->tapText("Café del Muelle");
    app->until(scene::businessDetail);
    app->wait(1600ms);
    app->tap("backButton");
    app->until(scene::searchResults);
    app->wait(1300ms);
    app->tap("switchNearMe");
    app->until(scene::searchResults);
    app->wait(1200ms);
    // One request for the first visit, one for the return from the business and one for the reload
    // by the switch: results aren't kept between visits.
    EXPECT_EQ(asked("companySearch1"), 3);

    // The search word in the heading can be edited in place. Typing continues the old word, hence
    // "café xyz" below.
    app->tapAt({260, 48});
    app->type(" xyz");
    app->submit();
    app->until(scene::searchResults);
    app->wait(1300ms);
    EXPECT_THAT(texts(), IsSupersetOf({Has("café xyz"), Has("No listing")}));
    // Sends the back button to the subcategories instead of the main menu, where this search
    // began.
    mydata().subCat = true;
    app->tap("backButton");
    app->until(scene::subcategoryList);
}

TEST_F(Lists, EmptySearchAsksForAQuestionMark) {
    arriveAt(scene::mainMenu);
    app->wait(800ms);
    app->tap("searchButton");
    app->type("dropped");
    // A second tap on the button discards the typed text, so the submit that follows is an empty
    // one.
    app->tap("searchButton");
    app->submit();
    EXPECT_EQ(mydata().searchWord, "%?%");
}

TEST_F(Lists, PromotionsLeadToTheirBusinessAndBack) {
    // The second record has neither text nor position and the third stops after the island, yet
    // both must be listed.
    publisher.answer("1getPromoAll2", R"([[101,"Free dessert","LM",0,"Gull","corvena","35.03",-19.96,"8"],
                                          [112,null,null,0,"Waves","ambas"], [102,"x","M",0,"Casa","quilena"]])");
    arriveAt(scene::mainMenu);
    app->wait(600ms);
    app->tap("promotions");
    app->until(scene::allPromotions);
    expectAfter(2100ms, [&] { return controls().contains("listCompanies"); });
    EXPECT_EQ(rectOf("listCompanies"),
              QRectF(rectOf("footnote").left(), 100, rectOf("footnote").width(), 242));
    EXPECT_THAT(texts(), IsSupersetOf({"Gull\n*Free dessert*\n(Corvena)", "Waves\n**\n(Corvena & Quilena)"}));
    // Of the kinds "LM", null and "M", the first alone asks for the promotion picture; the others
    // go straight to the business picture.
    EXPECT_THAT(requested("L.jpg"), ElementsAre("1_PL.jpg", "1_L.jpg", "1_L.jpg"));
    // The promotion picture is shown under the name of the business picture, "101_1_L.jpg",
    // although "1_PL.jpg" was fetched for it.
    EXPECT_THAT(images(), IsSupersetOf({"101_1_L.jpg", "112_1_L.jpg", "qmark.png"}));
    expectAfter(5100ms, [&] { return images().contains("102_1_L.jpg"); });

    app->tapText("Gull");
    app->until(scene::businessDetail);
    EXPECT_EQ(std::tuple(mydata().choice3ID, *mydata().lat, *mydata().acc), std::tuple("101", 35.03, 8));
    app->wait(1600ms);
    app->tap("backButton");
    app->until(scene::allPromotions);
    app->tap("backButton");
    app->until(scene::mainMenu);
}

TEST_F(Lists, FailedPromotionPictureGivesWayToTheBusinessPicture) {
    publisher.answer("1getPromoAll2", R"([[101,"Free dessert","LM",0,"Gull","corvena"]])");
    publisher.cut("1_PL.jpg");
    arriveAt(scene::allPromotions);
    app->wait(3000ms);
    // The failed promotion picture isn't tried again; the single request for the business picture
    // follows it directly.
    EXPECT_THAT(requested(".jpg"), ElementsAre("1_PL.jpg", "1_L.jpg"));
    EXPECT_EQ(asked("/apps/promociones/101/1_PL.jpg"), 1);
    EXPECT_EQ(asked("/anuncios/101/1_L.jpg"), 1);
    EXPECT_THAT(images(), Contains("101_1_L.jpg"));
}

TEST_F(Lists, OlderListsSkipIncompleteRecordsAndHandOverNoStalePosition) {
    // A record without a title or without an id can't be shown or opened, so one row remains in
    // each list.
    publisher.answer("anuncios6d1",
                     R"([[1,null,"corvena"], [null,"No id"], [101,"Second","corvena",0,"Offer"]])");
    publisher.answer("dload_playas1b", R"([[1,null], [null,"No id"], [101,"Second"]])");
    for (const auto& [list, detail] : {std::pair(scene::categoryPromotions, scene::businessDetail),
                                       std::pair(scene::olderBeachList, scene::beachDetail)}) {
        arriveAt(list, [](MyData& data) {
            // Values left from an earlier visit. The chosen record has no position, so the list
            // must clear these fields, or the detail scene would show the place of another entry.
            data.nextTitle = "Earlier";
            data.lat = data.lon = data.acc = 9;
        });
        app->wait(1000ms);
        EXPECT_THAT(controls(), Contains("progBar"));
        app->wait(1500ms);
        EXPECT_THAT(controls(), Not(Contains("progBar")));
        EXPECT_THAT(texts(), Not(Contains(Has("No id"))));
        app->tapText("Second");
        app->until(detail);
        EXPECT_EQ(std::tuple(mydata().choice3ID, *mydata().nextTitle, mydata().lastPage),
                  std::tuple("101", "Second", list));
        EXPECT_FALSE(mydata().lat || mydata().lon || mydata().acc);
    }
}

} // namespace
} // namespace corvena
