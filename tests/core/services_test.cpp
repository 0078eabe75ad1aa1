/*
 * Starts the app at its settings scene and calls its services directly, without walking through
 * the scenes. The fixture's options describe the device, so a test sets them first, then starts
 * the app and reads the defaults it came up with. Alerts, network, location, copying and text
 * measuring are judged by the shared app data, the files and what is on the screen.
 */
#include "core/photo_cache.h"
#include "support/journey.h"

namespace corvena {
namespace {

/// The app before its first scene has come.
class Services : public Journey {
protected:
    // Each call launches again, so the loops below fetch the app data anew after every start
    // instead of keeping the reference from the round before.
    App& start() {
        launch(scene::settings);
        return app->application.app;
    }
};

// The part before the region decides, in either case of letters: "DE-ch" gives German. Italian
// falls back to English like a language the app does not know, although it has a language number
// of its own.
TEST_F(Services, LocaleGivesTheLanguageButNeverItalian) {
    const std::tuple<QString, QString, int> cases[] = {
        {"es", "es", 1}, {"de_AT", "de", 3}, {"DE-ch", "de", 3}, {"it", "en", 2}, {"fr", "en", 2}};
    for (const auto& [locale, lang, langID] : cases) {
        options.host.language = locale;
        const MyData& defaults = start().mydata;
        EXPECT_EQ(std::pair(defaults.lang, defaults.langID), std::pair(lang, langID)) << locale.toStdString();
    }
}

// The flags change just past their bounds: 390 / 200 = 1.95 is not yet tall and 391 is, while 332
// / 200 = 1.66 is not yet short and 331 is. A tablet is also short, as the last row shows.
TEST_F(Services, ShapeFlagsHaveStrictBounds) {
    // Tall, short, tablet, and the place of the title-bar buttons.
    using Shape = std::tuple<bool, bool, bool, qreal>;
    const std::pair<QSize, Shape> cases[] = {
        {{200, 390}, {false, false, false, 18}}, {{200, 391}, {true, false, false, 14}},
        {{200, 332}, {false, false, false, 18}}, {{200, 331}, {false, true, false, 18}},
        {{210, 300}, {false, true, false, 18}},  {{211, 300}, {false, true, true, 18}}};
    for (const auto& [pixels, shape] : cases) {
        options.host.pixels = pixels;
        const MyData& defaults = start().mydata;
        EXPECT_EQ(Shape(defaults.screen2, defaults.screenW, defaults.isTablet, defaults._TCH), shape);
        // The factor 1.0 keeps this from being an integer division, in which 391 / 200 would be 1.
        EXPECT_NEAR(defaults._HA / defaults._WA, 1.0 * pixels.height() / pixels.width(), 1e-6);
    }
}

// The check notes the language, and an alert uses the noted one: the first box stays German
// although the language changed before it was made. French has no texts of its own and gives
// English. The second box waits behind the first until OK is tapped.
TEST_F(Services, NetworkErrorAlertSpeaksTheLanguageOfTheLastCheckAndLeadsToTheMainMenu) {
    Fuse1& fuse1 = start().fuse1;
    app->setConnection(Connection::Mobile);
    mydata().lang = "de";
    EXPECT_EQ(fuse1.checkNetworkStatus(), Connection::Mobile);
    mydata().lang = "fr";
    fuse1.createAlertBox3();
    fuse1.checkNetworkStatus();
    fuse1.createAlertBox2();
    EXPECT_EQ(alert(), "Netzwerk Fehler !");
    app->tapText("OK");
    EXPECT_EQ(alert(), "There is no Internet connection !");
    EXPECT_EQ(currentScene(), scene::mainMenu);
}

TEST_F(Services, CopyLeavesTheDestinationAloneUnlessItSucceeds) {
    const Fuse1& fuse1 = start().fuse1;
    const Files& files = platform().files;
    const File copy = File::document("copy");
    files.write(copy, "old");
    // The outcome comes by callback, which writes to a local variable. Settling before the return
    // lets it arrive while that variable still exists.
    const auto copied = [&](const QString& source, bool sourcePresent, bool overwrite) {
        std::optional<Fuse1::Copy> outcome;
        fuse1.copyFile2(source, sourcePresent, copy, overwrite, [&](Fuse1::Copy given) { outcome = given; });
        EXPECT_FALSE(outcome) << "It was told before the disk had done it.";
        app->settle();
        return outcome;
    };
    // The four refusals come first and share the file holding "old", so one comparison after them
    // covers them all. The first names a real resource but is told that it is absent, and that
    // word is enough.
    EXPECT_EQ(copied("qmark.png.txt", false, true), Fuse1::Copy::NoSource);
    EXPECT_EQ(copied("qmark.png.txt", true, false), Fuse1::Copy::Kept);
    EXPECT_EQ(copied("missing", true, true), Fuse1::Copy::Failed);
    EXPECT_EQ(copied("images", true, true), Fuse1::Copy::Failed);
    EXPECT_EQ(files.read(copy), "old");
    EXPECT_EQ(copied("qmark.png.txt", true, true), Fuse1::Copy::Done);
    EXPECT_EQ(files.read(copy), files.read(File::resource("qmark.png.txt")));
}

TEST_F(Services, TextIsMeasuredInRowsWithoutBeingShown) {
    const Fuse1& fuse1 = start().fuse1;
    const std::pair<QString, int> cases[] = {{"", 1},
                                             {"Harbour", 1},
                                             {"Harbour Harbour", 2},
                                             {"Harbour Harbour Harbour", 3},
                                             {QString("a\n").repeated(19) + 'a', 20}};
    // The box is six times the font size wide, so that one word fills a row at either size and the
    // expected counts hold for both. An empty text still takes one row.
    for (const int size : {14, 22})
        for (const auto& [text, rows] : cases)
            EXPECT_EQ(fuse1.getTextRowsHeight({text, {0, 0, size * 6.0, 30}, MyData::font1B, size}).numRows,
                      rows)
                << size;
    EXPECT_THAT(texts(), IsEmpty());
}

// Codes -2 and -3 bring English texts even in Italian; the other codes tried bring Italian ones.
// Code 0 is an error too, so a fix is told by having no code at all.
TEST_F(Services, LocationErrorAlertsAndForgetsTheFix) {
    Gps1& gps1 = start().gps1;
    mydata().langID = language::italian;
    const std::tuple<int, QString, QString> cases[] = {
        {-2, "GPS Location Error", "Current location tracking is not available on this device"},
        {-3, "GPS Location Error", "Current location is unknown"},
        {0, "Il tuo GPS non è attivato", "Attiva i servizi di localizzazione"},
        {7, "Il tuo GPS non è attivato", "Attiva i servizi di localizzazione"}};
    for (const auto& [code, title, text] : cases) {
        // Every round begins with a good fix, so that the error has something to forget. Positions
        // are noted with four decimals: 12.34567 becomes "12.3457".
        gps1.locationHandler({.latitude = 12.34567, .longitude = -0.5});
        EXPECT_TRUE(mydata().gpsOn);
        EXPECT_EQ(gps1.lastFix(), (PositionText{"12.3457", "-0.5000"}));
        gps1.locationHandler({.errorCode = code});
        EXPECT_FALSE(mydata().gpsOn || mydata().gpsInfo);
        EXPECT_THAT(texts(), IsSupersetOf({title, text}));
        app->tapText("OK");
    }
}

// The placeholder fills the shown position with zeros but gives no distance. A real fix at zero
// does, and a placeholder that comes after it must not displace it: one degree of longitude on the
// equator is about 111,195 m.
TEST_F(Services, PlaceholderIsNoFixButAFixAtZeroIs) {
    Gps1& gps1 = start().gps1;
    gps1.fillPlaceholder();
    EXPECT_EQ(mydata().gpsInfo, (PositionText{"0", "0"}));
    EXPECT_FALSE(gps1.lastFix() || gps1.distanceTo(Position{0, 1}));

    gps1.locationHandler({.latitude = 0, .longitude = 0});
    gps1.fillPlaceholder();
    EXPECT_NEAR(gps1.distanceTo(Position{0, 1}).value_or(0), 111'195, 1);
    EXPECT_FALSE(gps1.distanceTo(std::nullopt));
}

// The id becomes part of a file name. One that is empty, is made of dots or holds a slash gets an
// empty path, so that it cannot name a place outside the cache folder.
TEST_F(Services, IdThatIsNoPlainNameGivesNoCacheFile) {
    const App& run = start();
    EXPECT_EQ(platform().files.path(photo_cache::beachThumbnail(run, "7").file),
              documentPath("beaches/7_1_L.jpg"));
    for (const char* id : {"", "..", "../7", "7/8"})
        EXPECT_EQ(platform().files.path(photo_cache::beachThumbnail(run, id).file), "") << id;
}

} // namespace
} // namespace corvena
