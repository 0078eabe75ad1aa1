#include "core/text_rules.h"
#include "support/journey.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace corvena {
namespace {

const QString networkError = "Network Error !";
// The route's address has this run of plus signs after its starting point, and the comparison
// there is exact.
const QString pluses(21, u'+');
// These targets belong to visits made with arrive("101"), whose id they carry as MTAx, so they
// don't fit a test that visits another business.
const QString businessRecord = "/apps/v40/php/1dload_anuncioJ5.php?id=MTAx&id_idioma=Mg==";
const QString addressRecords = "/apps/v40/php/3dload_anuncioGPSD2.php?id_anuncio=MTAx";
const QString promotionRecord = "/apps/v40/php/1getPromo1c.php?eid=MTAx&l=Mg==";

class BusinessPage : public Journey {
protected:
    // more runs last and can therefore override the values set here. The acc of 5 matters: with 4,
    // the directions button does nothing, as DirectionsNeedADestinationButNoFix shows.
    void arrive(const QString& id, const std::function<void(MyData&)>& more = {}) {
        arriveAt(scene::businessDetail, [&](MyData& data) {
            data.choice3ID = id;
            data.nextTitle = "Handed over";
            data.lastPage = scene::businessListing;
            data.lat = 35.04;
            data.lon = -19.95;
            data.acc = 5;
            callIfSet(more, data);
        });
    }
    /// The picture that the pager shows.
    [[nodiscard]] QString photo() const {
        // All matches are joined, so two pictures showing at once give a text that equals no
        // expected name, and none gives an empty one.
        return images().filter(QRegularExpression("^\\d+_.*jpg$")).join(u' ');
    }
    void turnPage() {
        app->drag({280, 200}, {60, 200});
        // Lets the pager come to rest before photo is read again.
        app->wait(1000ms);
    }
    /// The whole targets of the page's record requests.
    [[nodiscard]] QStringList recordRequests() const {
        QStringList targets;
        for (const publisher::Request& request : publisher.requests())
            if (request.target.contains(".php"))
                targets.append(request.target);
        return targets;
    }
};

// Each time counts from the check before it. Added up, the first request is due at 300 ms after
// arrival, the photo at 800, the title at 900, the business record at 1100, button 4 at 1200, the
// back button at 1600, the promotion at 2900, text1 at 3100 and the event at 4000. The waits of
// the other tests lean on these moments, such as 4000 ms for a whole page.
TEST_F(BusinessPage, BuildsItselfInSteps) {
    arrive("101");
    expectAfter(300ms, [&] { return asked("checkIfExists2u.php?id=MTAx") == 1; });
    expectAfter(500ms, [&] { return photo() == "101_1_M.jpg"; });
    expectAfter(100ms, [&] { return texts().contains("Handed over"); });
    expectAfter(200ms, [&] { return asked("1dload_anuncioJ5.php?id=MTAx&id_idioma=Mg==") == 1; });
    expectAfter(100ms, [&] { return controls().contains("4"); });
    expectAfter(400ms, [&] { return controls().contains("backButton"); });
    expectAfter(1300ms, [&] { return texts().contains("Free dessert") && texts().contains("GAVIOTA"); });
    expectAfter(200ms, [&] { return controls().contains("text1"); });
    expectAfter(900ms, [&] { return eventNames().contains("s11"); });
    EXPECT_EQ(mydata().nextTitle, "La Gaviota Azul");
    // The whole list is compared, so an extra record request fails the test, as does one made
    // twice.
    EXPECT_THAT(recordRequests(), UnorderedElementsAre("/apps/v30/php/checkIfExists2u.php?id=MTAx",
                                                       businessRecord, addressRecords, promotionRecord));
}

TEST_F(BusinessPage, PromotionIsAskedForOnlyWhenTheMarkerIsAboveZero) {
    // The marker is the last field of the record. It may come as a number or as text, and a
    // fraction such as "0.5" is already above zero.
    const std::pair<const char*, bool> cases[] = {{"0", false},     {"-1", false},     {"null", false},
                                                  {"\"0\"", false}, {"\"0.5\"", true}, {"2", true}};
    for (const auto& [marker, askedFor] : cases) {
        SCOPED_TRACE(marker);
        publisher.clearFaults();
        clearRequests();
        publisher.answer(publisher::StandIn::Whole{businessRecord},
                         QByteArray(R"([["Gull",0,0,0,0,0,0,0,0,0,"Text",)") + marker + "]]");
        arrive("101");
        app->wait(4000ms);
        EXPECT_EQ(publisher.count(publisher::StandIn::Whole{promotionRecord}), askedFor ? 1 : 0);
        // The count above takes only the exact target; this one would also notice a promotion
        // asked for in another way.
        EXPECT_EQ(asked("getPromo"), askedFor ? 1 : 0);
        EXPECT_EQ(texts().contains("Free dessert"), askedFor);
    }
}

// There are five pages: the promotion, three photos and the logo. The loop turns the page after
// each look, so it ends on the third photo, and ind5 then jumps to the last page.
TEST_F(BusinessPage, PagerRunsFromThePromotionOverThePhotosToTheLogo) {
    arrive("101");
    app->wait(4000ms);
    for (const char* expected : {"101_1_PM.jpg", "101_1_M.jpg", "101_2_M.jpg"}) {
        EXPECT_EQ(photo(), expected);
        turnPage();
    }
    app->tap("ind5");
    app->wait(1000ms);
    EXPECT_EQ(photo(), "101_logo_M.jpg");

    // Back on the page, only the promotion picture is fetched again.
    clearRequests();
    arrive("101", [](MyData& data) { data.pixKeep = true; });
    app->wait(4000ms);
    EXPECT_THAT(requested(".jpg"), ElementsAre("1_PM.jpg"));
    // On Wi-Fi the photos are fetched afresh, but the stored logo is still taken from the folder.
    clearRequests();
    arrive("101", [](MyData& data) { data.pixKeep = false; });
    app->wait(4000ms);
    EXPECT_THAT(requested(".jpg"), UnorderedElementsAre("1_PM.jpg", "1_M.jpg", "2_M.jpg", "3_M.jpg"));

    // The iPad shows a promotion picture of its own, with PH in its name instead of PM.
    options.host.model = "iPad";
    options.host.pixels = {768, 1024};
    arrive("101");
    app->wait(4000ms);
    EXPECT_EQ(photo(), "101_1_PH.jpg");
}

TEST_F(BusinessPage, RefusedPromotionPictureAddsNoPage) {
    arrive("101");
    app->wait(4000ms);
    // This visit has to succeed, since it stores the copy that the first case below must not show.
    ASSERT_EQ(photo(), "101_1_PM.jpg");

    // Neither the copy of an earlier visit nor an empty page stands in for it.
    publisher.answer("1_PM.jpg", "gone", 404);
    // The case with the copy comes first, because the other one deletes it.
    for (const bool earlierCopy : {true, false}) {
        SCOPED_TRACE(earlierCopy);
        if (!earlierCopy)
            QFile::remove(documentPath("101_1_PM.jpg"));
        arrive("101");
        app->wait(4000ms);
        EXPECT_EQ(photo(), "101_1_M.jpg");
        // Three photos and the logo make four pages; a fifth would be an empty one for the
        // promotion.
        EXPECT_THAT(controls(), AllOf(Contains("ind4"), Not(Contains("ind5"))));
        EXPECT_EQ(alert(), "");
    }
}

TEST_F(BusinessPage, FourButtonsCallWriteBrowseAndRoute) {
    publisher.answer("anuncioJ5",
                     R"([["Gull","555 010 104",null,"a@b.example?bcc=x","gull.example",0,0,0,0,0,"Text"]])");
    arrive("101");
    app->wait(3100ms);
    app->tap("1");
    app->tap("2");
    // Spaces in the number become hyphens. The question mark and equals sign of the mail address
    // are escaped, so "bcc=x" stays part of the address instead of becoming a field of the
    // message.
    EXPECT_THAT(app->opened, ElementsAre("tel:555-010-104", "mailto:a@b.example%3Fbcc%3Dx"));
    EXPECT_THAT(app->events, ElementsAre(AnalyticsEvent{"menu4w", {{"tel", "101"}}},
                                         AnalyticsEvent{"menu4", {{"email", "101"}}}));

    app->tap("3");
    expectSceneAfter(600ms, scene::businessSitePage);
    EXPECT_EQ(std::tuple(mydata().anuncioWeb, mydata().aTitle), std::tuple("gull.example", "Gull"));
    app->wait(1500ms);
    app->tap("backButton");
    app->until(scene::businessDetail);

    // The page builds itself again on return, and button 4 appears only 1200 ms after arrival.
    app->wait(1200ms);
    app->tap("4");
    app->until(scene::directionsPage);
    // The starting point comes first, then the destination that arrive put into lat and lon.
    EXPECT_EQ(mydata().webFind, publisher.root() + "maps/dir/35.0310,+-19.9620" + pluses + "/35.04,-19.95");
    app->wait(1800ms);
    app->tap("backButton");
    app->until(scene::businessDetail);

    app->wait(1600ms);
    app->tap("backButton");
    expectSceneAfter(600ms, scene::businessListing);
    // With this set, the next visit shows the stored photos instead of fetching them again.
    EXPECT_TRUE(mydata().pixKeep);
}

TEST_F(BusinessPage, DirectionsNeedADestinationButNoFix) {
    arrive("101", [](MyData& data) { data.acc = 4; });
    app->wait(1200ms);
    app->tap("4");
    EXPECT_EQ(currentScene(), scene::businessDetail);

    options.host.location = LocationEvent{.errorCode = LocationEvent::switchedOff};
    arrive("101", [](MyData& data) { data.gpsOn = false; });
    app->wait(1200ms);
    app->tap("4");
    // Without a fix the starting point is left empty, hence the two slashes in a row.
    EXPECT_EQ(mydata().webFind, publisher.root() + "maps/dir//35.04,-19.95");
}

TEST_F(BusinessPage, SeveralAddressesOpenTheChooser) {
    publisher.answer(
        publisher::StandIn::Whole{addressRecords},
        R"([["Sol 5","Bahía",0,0,0,0,0,0,"35.0490","-19.962",9], ["Vague",null,0,0,0,0,0,0,35,-20,4]])");
    arrive("101");
    app->wait(4000ms);
    app->tap("4");
    // Only the first address gets a distance. "Vague", whose last value is 4, gets none, and
    // tapping it merely closes the chooser.
    EXPECT_THAT(texts(), IsSupersetOf({"Sol 5, Bahía\n at 2.00 km", "Vague\n unknown distance"}));
    EXPECT_EQ(rectOf("locationList").height(), 301);
    // The pager's marks are gone while the chooser is open, so their return below shows that it
    // has closed.
    EXPECT_THAT(controls(), Not(Contains("ind1")));

    app->tapText("Vague");
    EXPECT_EQ(currentScene(), scene::businessDetail);
    EXPECT_THAT(controls(), Contains("ind1"));

    // A position of "0", "0" counts as no fix: even the good address loses its distance, and the
    // route has no starting point.
    mydata().gpsInfo = PositionText{"0", "0"};
    app->tap("4");
    app->tapText("Sol 5, Bahía\n unknown distance");
    app->until(scene::directionsPage);
    EXPECT_EQ(mydata().webFind, publisher.root() + "maps/dir//35.0490,-19.962");
}

TEST_F(BusinessPage, PageUnderTheChooserTakesNoTapButTheTitleBarDoes) {
    publisher.answer("anuncioJ5",
                     R"([["Gull","555 010 104",null,"a@b.example","gull.example",0,0,0,0,0,"Text"]])");
    publisher.answer("anuncioGPSD2", R"([["Sol 5","Bahía",0,0,0,0,0,0,"35.0490","-19.962",9]])");
    // Either button leaves the page, so each gets a visit of its own.
    for (const auto& [button, target] :
         {std::pair("backButton", scene::businessListing), std::pair("homeButton", scene::mainMenu)}) {
        arrive("101");
        app->wait(4000ms);
        app->tap("4");
        for (const char* under : {"1", "2", "3", "4", "text1"})
            app->tap(under);
        app->wait(1000ms);
        EXPECT_THAT(app->opened, IsEmpty());
        EXPECT_EQ(currentScene(), scene::businessDetail);
        EXPECT_THAT(controls(), Contains("locationList"));
        app->tap(button);
        expectSceneAfter(600ms, target);
    }
}

TEST_F(BusinessPage, LongHoursShowWholeAndASiteOpensWholeOrNotAtAll) {
    const QString summer = "Monday to Friday 9:00-13:00 and 16:00-20:30. " +
                           QString("Ring twice. ").repeated(29) +
                           "Saturday 10:00-14:00. Sunday and holidays closed";
    // The parts add up to 45 + 29 × 12 + 48 characters. The size is checked so that an edit to the
    // text can't quietly make it too short for this test.
    ASSERT_EQ(summer.size(), 441);
    const QString site = "gull.example/book?" + QString("stay=x&").repeated(386) + "end=1";
    // Likewise 18 + 386 × 7 + 5 characters.
    ASSERT_EQ(site.size(), 2725);
    const auto answer = [&](const QString& address) {
        return QJsonDocument(
                   QJsonArray{QJsonArray{"Gull", "555", {}, {}, address, summer, "Winter", 0, 0, 0, "Text"}})
            .toJson();
    };
    publisher.answer("anuncioJ5", answer(site));
    arrive("101");
    app->wait(4000ms);
    // Moves the page up by 360 to bring the hours into view.
    app->drag({160, 560}, {160, 200});
    app->wait(1000ms);
    EXPECT_THAT(texts(), Contains(summer));
    app->tap("3");
    expectSceneAfter(600ms, scene::businessSitePage);
    EXPECT_EQ(mydata().anuncioWeb, site);

    // An address too long to open is none: the button does nothing, as for an empty one.
    publisher.answer("anuncioJ5", answer("gull.example/" + QString(server_text::linkLength, u'a')));
    arrive("101");
    app->wait(3100ms);
    app->tap("3");
    app->wait(1000ms);
    EXPECT_EQ(currentScene(), scene::businessDetail);
    // The refused address has 13 characters more than linkLength, whatever that is. No part of it
    // may be handed on, not even a shortened one.
    EXPECT_EQ(mydata().anuncioWeb, "");
}

TEST_F(BusinessPage, StreetAndTownLongerThanALineOfTextShowWhole) {
    const QString street = "Calle del Puerto" + QString(" y de la Marina Vieja").repeated(15);
    const QString town = "San Bartolomé" + QString(" de la Costa Norte").repeated(17);
    // The shorter of the two is the town, with 13 + 17 × 18 = 319 characters. If the limit ever
    // rose to that, the test would pass without trying a text beyond it, so it fails here instead.
    ASSERT_GT(std::min(street.size(), town.size()), server_text::longestIn(TextBox::Lines));
    publisher.answer(
        "anuncioJ5",
        QJsonDocument(
            QJsonArray{QJsonArray{"Gull", "555", {}, {}, {}, "Summer", "Winter", street, town, 0, "Text"}})
            .toJson());
    arrive("101");
    app->wait(4000ms);
    EXPECT_THAT(texts(), Contains(Has(street + ", " + town)));
}

TEST_F(BusinessPage, EndOfALongTextCanBeReached) {
    publisher.answer("anuncioJ5", R"([["Gull",0,0,0,0,"Every day","Every day",0,0,0,")" +
                                      QByteArray("Many words. ").repeated(400) + "\"]]");
    arrive("156");
    app->wait(4000ms);
    // Twelve drags of 480 are enough for 5760, or until the page stops at its end.
    for (int drags = 0; drags < 12; ++drags)
        app->drag({160, 560}, {160, 80});
    app->wait(1000ms);
    // The hours stand below the text of 4800 characters, so finding them between 70 and 570 means
    // that the end has come into view.
    EXPECT_GT(rectOf("timesA").top(), 70);
    EXPECT_LT(rectOf("timesA").bottom(), 570);
    EXPECT_EQ(alert(), "") << "A business without pictures is no failure.";
}

TEST_F(BusinessPage, EachKindOfFailureHasItsTriesAndAlertsOnce) {
    // Each case names a request, when it is first made after arrival, how many tries it gets and
    // the pause between them. The 300 and 1100 ms are the moments seen in BuildsItselfInSteps.
    const std::tuple<const char*, Millis, int, Millis> cases[] = {{"checkIfExists2u", 300ms, 4, 0ms},
                                                                  {"anuncioJ5", 1100ms, 4, 200ms},
                                                                  {"anuncioGPSD2", 1100ms, 4, 200ms},
                                                                  {"/2_M.jpg", 300ms, 5, 0ms},
                                                                  {"logo_M.jpg", 1700ms, 5, 500ms}};
    syncCatalogue();
    for (const auto& [target, first, tries, pause] : cases) {
        // A stored logo is used without asking, so with the file in place the last case would see
        // no request at all.
        QFile::remove(documentPath("101_logo_M.jpg"));
        publisher.clearFaults();
        clearRequests();
        publisher.cut(target);
        arrive("101");
        expectTries(target, first, tries, pause);
        EXPECT_EQ(alert(), networkError);
    }
    // A failed promotion is neither asked for again nor a reason to alarm.
    publisher.clearFaults();
    clearRequests();
    publisher.cut("getPromo1c");
    arrive("101");
    app->wait(4000ms);
    EXPECT_EQ(asked("getPromo1c"), 1);
    EXPECT_THAT(texts(), Not(Contains("Free dessert")));
    EXPECT_EQ(alert(), "");

    // The business record and the addresses share one count, whose end stops both.
    publisher.clearFaults();
    clearRequests();
    publisher.cut("anuncioJ5");
    publisher.cut("anuncioGPSD2");
    const auto recordsAskedFor = [&] { return asked("anuncioJ5") + asked("anuncioGPSD2"); };
    arrive("101");
    app->wait(1100ms);
    EXPECT_EQ(recordsAskedFor(), 2);
    // One try each at 1100 ms and one more each 200 ms later use up the four that the two requests
    // share. With a count of their own they would reach eight, which the long wait below would
    // bring to light.
    expectAfter(200ms, [&] { return recordsAskedFor() == 4; });
    app->wait(8000ms);
    EXPECT_EQ(recordsAskedFor(), 4);
    EXPECT_EQ(alert(), networkError);

    // This part of a target occurs in the first check, the business record and the addresses, but
    // not in the promotion, which has "?eid". Several requests thus fail in one visit.
    publisher.cut(".php?id");
    arrive("101");
    app->wait(8000ms);
    // One tap has to be enough: if each failure raised its own alert, the next would now be in
    // front.
    app->tapText("OK");
    EXPECT_EQ(alert(), "");
    app->until(scene::mainMenu);
}

TEST_F(BusinessPage, EmptyRecordShowsTheBoxAndDialsNothing) {
    publisher.answer("anuncioJ5", "[]");
    // Without a title handed over, there is no earlier name to show in place of the missing
    // record.
    arrive("101", [](MyData& data) { data.nextTitle.reset(); });
    expectAfter(2100ms, [&] { return texts().contains("\n No listing"); });
    expectAfter(1600ms, [&] { return controls().contains("homeButton"); });
    // An empty record leaves no number, mail address or site behind these buttons, so tapping them
    // must neither open anything nor leave the page.
    for (const char* button : {"1", "2", "3"})
        app->tap(button);
    app->wait(1000ms);
    EXPECT_THAT(app->opened, IsEmpty());
    EXPECT_THAT(controls(), Not(Contains("text1")));
    EXPECT_EQ(currentScene(), scene::businessDetail);
}

TEST_F(BusinessPage, StopsBuildingOnceHomeIsPressed) {
    arrive("101");
    // This falls between the title bar's back button at 1600 ms and the first request for the logo
    // at 1700 ms, so a page that went on building after the tap would be caught asking for the
    // logo.
    app->wait(1650ms);
    app->tap("homeButton");
    expectSceneAfter(600ms, scene::mainMenu);
    EXPECT_EQ(asked("logo_M"), 0);
    EXPECT_THAT(app->events, Contains(AnalyticsEvent{"menu4", {{"goTo", "menu1w"}}}));
}

} // namespace
} // namespace corvena
