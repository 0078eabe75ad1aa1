/*
 * Covers the older shell's scenes: the glowing destination chooser, the language and island
 * settings, and the help. Most tests arrive at a scene, tap its controls and compare MyData, which
 * carries the chosen island and language from one scene to the next; the glow's number sequence is
 * tested without the app.
 */
#include "shell/older/older_destination_chooser.h"
#include "support/journey.h"

namespace corvena {
namespace {

using OlderShell = Journey;

TEST(GradientSwing, TurnsOnItsLimitsAndRepeatsAfterTwentySteps) {
    GradientSwing swing;
    for (int round = 0; round < 50; ++round)
        for (const int hundredths :
             {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29})
            ASSERT_NEAR(swing.next(), hundredths / 100.0, 1e-9) << "in round " << round;
}

TEST_F(OlderShell, ChooserSwitchesToItalianAndItsButtonsWorkUnderTheGlow) {
    arriveAt(scene::olderDestinationChooser);
    EXPECT_EQ(mydata().langID, language::italian);
    // The language number and the language code change separately: Italian keeps the code "en",
    // which the help shows too.
    EXPECT_EQ(mydata().lang, "en");

    // The glow has no name to look up, so it is counted as an item beyond those present on
    // arrival.
    const int items = app->screen().itemCount;
    const auto glows = [&] { return app->screen().itemCount - items; };
    expectAfter(3000ms, [&] { return glows() == 1; });
    expectAfter(3000ms, [&] { return glows() == 0; });
    expectAfter(3000ms, [&] { return glows() == 1; });

    // Pressed while the glow is showing. The island is set and the menu opens on the press alone;
    // the finger lifts afterwards.
    app->press(app->findControl("bQuilen"));
    EXPECT_EQ(mydata().provincia, island::quilena);
    expectSceneAfter(400ms, scene::mainMenu);
    app->release({160, 1});
}

TEST_F(OlderShell, CheckBoxesGiveTheIslandCodeExceptOnTheWayHome) {
    const struct {
        int before;
        QStringList taps;
        int after;
    } cases[] = {
        {island::corvena, {"options1"}, island::corvena},
        {island::corvena, {"locButton1", "options1"}, island::both},
        {island::corvena, {"locButton2", "options1"}, island::both},
        {island::both, {"locButton1", "3"}, island::quilena},
        {island::quilena, {"locButton1", "homeButton"}, island::quilena},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.taps.join(u' ').toStdString());
        arriveAt(scene::olderLanguageChooser, [&](MyData& mydata) {
            mydata.provincia = each.before;
            // Decides which scene follows, so that every case ends in the same place.
            mydata.lastPage = scene::sceneTemplate;
        });
        for (const QString& control : each.taps)
            app->tap(control);
        app->until(scene::sceneTemplate);
        EXPECT_EQ(mydata().provincia, each.after);
    }
}

TEST_F(OlderShell, LanguageTapOnAFirstRunLeadsOnToTheIntroByItself) {
    launch(scene::olderLanguageChooser);
    app->until(scene::olderLanguageChooser);
    app->tap("locButton2");
    app->tapText("Deutsch");
    EXPECT_THAT(texts(), IsSupersetOf({"Settings", "  Deutsch", "START"}));
    EXPECT_THAT(texts(), Not(Contains("  English")));
    // The messages are German at once, while the labels on screen are still the English ones.
    EXPECT_EQ(mydata().msg2, "Es gibt kein Internet !");
    expectSceneAfter(500ms, scene::firstRunIntro);
    EXPECT_EQ(mydata().provincia, island::corvena);
}

TEST_F(OlderShell, HelpFollowsTheLanguageChosenInTheSettings) {
    arriveAt(scene::olderLanguageChooser);
    app->tap("info");
    app->until(scene::olderHelp);
    expectAfter(800ms, [&] { return texts().join(u' ').contains("PROMOTIONS"); });

    app->tap("options");
    app->until(scene::settings);
    app->tapText("Italiano");
    app->tap("options1");
    app->until(scene::olderHelp);
    app->wait(800ms);
    EXPECT_THAT(texts(), Contains(Has("PROMOZIONI")));
    EXPECT_THAT(texts(), Contains(mydata().appVer + " en"));
}

} // namespace
} // namespace corvena
