/*
 * Drives the scenes that show a web page and checks when each piece appears, which address is
 * opened, which event is logged and where the buttons lead. A table holds the expected times and
 * targets, and two parameterised tests run over it with the same handed-over values. Single tests
 * then cover what the table can't: how long titles are placed and shrunk, the Spanish address and
 * the progress bar.
 */
#include "platform/display/stage.h"
#include "support/journey.h"

#include <set>

namespace corvena {
namespace {

// An empty event means that nothing may be logged. An empty back means that the page has no back
// button and is left by its home button.
struct Case {
    const char* scene;
    QString address; ///< A leading "/" stands for the publisher's root.
    QString title;
    QString event;
    QString back;
    // Counted from the arrival at the scene; 0ms means that the piece is there at once.
    Millis barAt, buttonsAt, titleAt, viewAt;
    // From the tap to the next scene; 0ms means that the tap itself changes it.
    Millis leaveDelay;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages by its
// scene.
void PrintTo(const Case& page, std::ostream* out) {
    *out << page.scene;
}

// clang-format off
const Case cases[] = {
    {scene::directionsPage, "https://map.test/route", "Next", "webFind = Next", scene::destinationChooser, 1300ms, 1800ms, 1800ms, 2400ms, 400ms},
    {scene::businessSitePage, "http://shop.test", "Shop", "web = 17", scene::businessDetail, 0ms, 1500ms, 1800ms, 2400ms, 400ms},
    {scene::webAdvertPage, "http://advert.test", "Shop", "web = advert.test", "", 0ms, 1500ms, 1800ms, 2400ms, 400ms},
    {scene::informationPage, "/app/en/infocorvena_app.php", "Info", "", scene::settings, 0ms, 1500ms, 1000ms, 600ms, 0ms},
    {scene::linksPage, "http://link.test", "Link", "web = whoWeAre", scene::destinationChooser, 0ms, 500ms, 800ms, 200ms, 500ms},
    {scene::mapPage, "https://map.test/place", "Next", "", scene::placesList, 1300ms, 1800ms, 1800ms, 2400ms, 400ms},
    {scene::socialProfilePage, "https://social.test", "Shop", "webMedia = 17", scene::businessDetail, 0ms, 1500ms, 1800ms, 2400ms, 400ms},
    {scene::olderBusinessSitePage, "http://shop.test", "Shop", "web = 17", scene::businessDetail, 1300ms, 1800ms, 1800ms, 2400ms, 400ms},
    {scene::mapImagePage, "/apps/v40/php/../maps/PORT.jpg", "Port", "", scene::olderPlacesList, 700ms, 1200ms, 1000ms, 1200ms, 0ms},
};
// clang-format on

void handOver(MyData& mydata) {
    mydata.webFind = "https://map.test/route";
    mydata.mapURL = "https://map.test/place";
    mydata.anuncioWeb = "shop.test";
    mydata.webUrl = "advert.test";
    mydata.URL1 = "http://link.test";
    mydata.webMedia = "https://social.test";
    mydata.choice2aID = "PORT";
    mydata.choice3ID = "17";
    mydata.nextTitle = "Next";
    mydata.aTitle = "Shop";
    mydata.webTitle = "Link";
    mydata.choice2 = "Port";
    mydata.lastScreen = scene::destinationChooser;
    mydata.lastPage = scene::settings;
    mydata.backMenu = scene::olderPlacesList;
}

class EveryWebPage : public Journey, public testing::WithParamInterface<Case> {
protected:
    const Case& page = GetParam();
};

TEST_P(EveryWebPage, BuildsEachPieceOnTimeAndLeavesByItsButtons) {
    arriveAt(page.scene, handOver);
    const Millis start = platform().clock.now();
    const QStringList event = page.event.isEmpty() ? QStringList() : QStringList{page.event};
    // The set sorts the times and drops repeats, so the clock only has to go forward. For the map
    // image, 700, 1200, 1000 and 1200 become 700, 1000 and 1200, checked at 699, 700, 999, 1000,
    // 1199 and 1200. A piece due at 0ms has no moment before it, so 0 is checked twice.
    for (const Millis due : std::set{page.barAt, page.buttonsAt, page.titleAt, page.viewAt})
        for (const Millis time : {std::max(due - 1ms, 0ms), due}) {
            SCOPED_TRACE(time.count());
            // Measured from start, not from the last check, so that time spent in between doesn't
            // add up.
            app->wait(start + time - platform().clock.now());
            EXPECT_EQ(images().contains("topRect.png") || images().contains("bg3b_title.png"),
                      time >= page.barAt);
            EXPECT_EQ(controls().contains("homeButton"), time >= page.buttonsAt);
            EXPECT_EQ(controls().contains("backButton"), time >= page.buttonsAt && !page.back.isEmpty());
            EXPECT_EQ(texts().contains(page.title), time >= page.titleAt);
            EXPECT_EQ(webAddress().has_value(), time >= page.viewAt);
            // The same list is expected at each check from viewAt on, so coming back to the app
            // must neither log the event again nor bring it early.
            app->resume();
            EXPECT_EQ(eventNames(), time >= page.viewAt ? event : QStringList());
        }
    EXPECT_EQ(webAddress(),
              page.address.startsWith(u'/') ? publisher.root() + page.address.mid(1) : page.address);

    app->tap(page.back.isEmpty() ? "homeButton" : "backButton");
    // The view has to go with the tap, before leaveDelay has passed.
    EXPECT_EQ(webAddress(), std::nullopt);
    const QString target = page.back.isEmpty() ? scene::mainMenu : page.back;
    if (page.leaveDelay > 0ms)
        expectSceneAfter(page.leaveDelay, target);
    EXPECT_EQ(currentScene(), target);
}

TEST_P(EveryWebPage, HomeLeadsToTheMainMenuAndALateViewNeverComes) {
    arriveAt(page.scene, handOver);
    // The home button can't be tapped earlier. On the directions page this is 1800ms, with the
    // view still 600ms away; on the links page the view has been there since 200ms.
    app->wait(page.buttonsAt);
    // Where the view came before the buttons, its event is already logged and would fail the last
    // check.
    app->events.clear();
    app->tap("homeButton");
    app->wait(page.leaveDelay);
    EXPECT_EQ(currentScene(), scene::mainMenu);

    // Longer than the latest viewAt, 2400ms, so a view still pending from the page would show
    // itself.
    app->wait(3s);
    EXPECT_EQ(webAddress(), std::nullopt);
    EXPECT_THAT(texts(), Not(Contains(page.title)));
    EXPECT_THAT(eventNames(), Not(Contains(page.event)));
}

INSTANTIATE_TEST_SUITE_P(, EveryWebPage, testing::ValuesIn(cases));

using WebPages = Journey;

TEST_F(WebPages, ALongTitleMovesUpForItsSecondLine) {
    // The limit counts UTF-8 bytes, not letters: both workshop names have 22 letters, but "ö"
    // takes two bytes, and the 23rd moves the title up from 35 to 15.
    const struct {
        const char* scene;
        QString title;
        qreal top;
    } titles[] = {
        {scene::businessSitePage, "Mahogany Moon Workshop", 35},
        {scene::businessSitePage, "Mahogany Moon Wörkshop", 15}, // One byte more.
        {scene::socialProfilePage, "Mammoth Meadow Mo", 35},
        // Long by one letter, but it shrinks onto one line, which stands where a short title's does.
        {scene::socialProfilePage, "Mammoth Meadow Moo", 35},
        {scene::socialProfilePage, "Mammoth Meadow Moo and the Cliffs of the North", 15},
    };
    for (const auto& each : titles) {
        arriveAt(each.scene, [&](MyData& mydata) { mydata.aTitle = each.title; });
        app->wait(1800ms);
        EXPECT_NEAR(rectOf(each.title).top(), each.top, 1) << each.title.toStdString();
    }
}

TEST_F(WebPages, ATitleTooWideForTheBarShrinksBetweenItsButtons) {
    const QString name = "Hotel Miramar Corvena";
    // The size at which the scene draws the name.
    const auto sizeOfName = [&] {
        // Stays 0 when no text matches, which the assertion on businessSize catches.
        int size = 0;
        forEachItem(*platform().display.sceneLayer().native(), [&](QQuickItem& item) {
            if (item.inherits("QQuickText") && item.property("text").toString() == name)
                size = item.property("font").value<QFont>().pixelSize();
        });
        return size;
    };
    arriveAt(scene::businessDetail, [](MyData& data) { data.choice3ID = "116"; });
    app->wait(4000ms);
    // The business scene's size is the measure: the pages must draw the same name just as large.
    const int businessSize = sizeOfName();
    ASSERT_GT(businessSize, 0);
    for (const char* scene : {scene::directionsPage, scene::businessSitePage}) {
        SCOPED_TRACE(scene);
        arriveAt(scene, [&](MyData& data) {
            // The directions page takes its title from nextTitle and the business site from
            // aTitle, so both are set.
            data.nextTitle = data.aTitle = name;
            data.lastScreen = scene::businessDetail;
        });
        // Past the 1800ms at which both titles are due in the table.
        app->wait(2000ms);
        const auto title = sightingOf(name);
        ASSERT_TRUE(title);
        EXPECT_GE(title->rect.left(), rectOf("backButton").right());
        EXPECT_LE(title->rect.right(), rectOf("homeButton").left());
        EXPECT_FALSE(title->cut);
        EXPECT_EQ(sizeOfName(), businessSize);
    }
}

TEST_F(WebPages, TheSpanishInformationPageHasNoLanguageFolder) {
    options.host.language = "es";
    arriveAt(scene::informationPage);
    // The moment at which the view is due in the table, where the English address has an "en/"
    // part that must be missing here.
    app->wait(600ms);
    EXPECT_EQ(webAddress(), publisher.root() + "app/infocorvena_app.php");
}

TEST_F(WebPages, TheOlderSitePageShowsProgressUntilItsViewComes) {
    arriveAt(scene::olderBusinessSitePage);
    // The two steps add up to 2400ms, this scene's viewAt in the table.
    expectAfter(400ms, [&] { return controls().contains("progBar3"); });
    expectAfter(2000ms, [&] { return !controls().contains("progBar3"); });
}

} // namespace
} // namespace corvena
