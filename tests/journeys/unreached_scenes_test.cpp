/*
 * Runs one table of scenes through two parameterised tests. The first arrives at a scene with a
 * filled-in MyData and checks its texts and web address. The second opens the same scene without
 * that data, leaves it twice, and compares what is still alive with a count taken before the first
 * visit. Table and hand-over belong together, since many expected texts are values that handOver
 * sets.
 */
#include "support/journey.h"

namespace corvena {
namespace {

/// A scene that no live scene leads to, and some of what it shows once it is complete.
struct Unreached {
    // Also serves as the suffix of the test's name, so it has to be unique in the table and made
    // of characters that GoogleTest accepts there.
    const char* name;
    QStringList controls;
    QStringList texts; ///< After the hand-over below.
    QString webAddressPart;
};

const Unreached unreached[] = {
    {scene::olderDestinationChooser, {"bCorvena", "bQuilen"}, {"Scegli la tua destinazione:", "QUILENA"}},
    {scene::olderLanguageChooser, {"info", "4", "locButton2"}, {"Settings", "Ok", "*Italiano solo Quilena"}},
    {scene::olderHelp, {"info1_1", "menuButton", "options"}, {" Info "}},
    {scene::categoryPromotions, {"seeAll", "backButton"}, {"Costa Norte"}},
    {scene::olderBeachList, {"backButton", "homeButton"}, {"Costa Norte", "Playa de los Vientos"}},
    {scene::olderPlacesList, {"menu1", "locButton1", "optionsButton"}, {"Casco Antiguo"}},
    {scene::mapImagePage, {"backButton", "homeButton"}, {"Costa Norte"}, "maps/81.jpg"},
    {scene::socialProfilePage, {"backButton", "homeButton"}, {"Business"}, "profile.example"},
    {scene::olderBusinessSitePage, {"backButton", "homeButton"}, {"Business"}, "http://site.example"},
    {scene::video, {"leftButton", "stopButton", "rightButton", "homeButton"}, {"InfoApp"}},
    {scene::introSyncTest, {"progBar", "7"}, {"INTRO SCREEN FOR TESTING", "Ver.1.5 en", "subrubros"}},
    {scene::updatesSyncTest, {"4", "6"}, {"GUIAS UPDATES FOR TESTING", "iPhone5.Ver.0.4.3 en", "anuncios"}},
    {scene::deviceInformation, {"sysinfo"}, {"DEVICE INFO"}},
    {scene::networkInformation, {"sysinfo2"}, {"Network INFO"}},
    {scene::articleTitles, {"ed3", "breve", "backButton"}, {"Edition", "The salt road"}},
    {scene::eventsPage, {"backButton", "homeButton"}, {"Category"}, "data/events1.html"},
    {scene::sceneTemplate, {"title1", "instructions"}, {"Test"}},
};

void handOver(MyData& mydata) {
    mydata.choiceID = "3";
    mydata.choice1 = "Category";
    mydata.choice1e = "Edition";
    mydata.choice2aID = "81";
    mydata.choice2 = "Costa Norte";
    mydata.aTitle = "Business";
    mydata.anuncioWeb = "site.example";
    mydata.webMedia = "http://profile.example";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Unreached. Without it a failure would print the struct as raw bytes.
void PrintTo(const Unreached& scene, std::ostream* out) {
    *out << scene.name;
}

class UnreachedScene : public Journey, public testing::WithParamInterface<Unreached> {
protected:
    static constexpr Millis completeAfter = 4000ms;

    /// Changes to an empty scene, and counts the timers, listeners and items that are alive there.
    std::tuple<int, int, int> leave() {
        platform().scenes.setRebuild(true); // A view that is kept for the next visit would count.
        app->open("empty");
        app->until("empty");
        // Read after the empty scene has arrived, so that what the scene before it held has had
        // its chance to go.
        return {platform().clock.pendingTimers(), platform().listenerCount(), app->screen().itemCount};
    }
};

INSTANTIATE_TEST_SUITE_P(, UnreachedScene, testing::ValuesIn(unreached),
                         [](const auto& info) { return info.param.name; });

TEST_P(UnreachedScene, ShowsWhatWasHandedOver) {
    arriveAt(GetParam().name, handOver);
    app->wait(completeAfter);
    EXPECT_THAT(texts(), IsSupersetOf(GetParam().texts));
    EXPECT_THAT(webAddress().value_or(""), Has(GetParam().webAddressPart));
    EXPECT_EQ(alert(), "");
}

// The first round leaves at once, while the scene may still be building up; the second stays 4000
// ms. As both rounds use the same app, the second also shows that a scene opens properly after an
// earlier visit was cut short.
TEST_P(UnreachedScene, OpensWithFreshStateAndLeavesNothingBehind) {
    launch();
    // Has to be registered before the first leave(), which opens it by this name.
    platform().scenes.add("empty", [] { return std::make_unique<Scene>(); });
    const auto before = leave();

    for (const Millis stay : {0ms, completeAfter}) {
        SCOPED_TRACE(testing::Message() << "after a stay of " << stay.count() << " ms");
        app->open(GetParam().name);
        app->until(GetParam().name);
        app->wait(stay);
        // After a stay of 0 ms the controls may not have appeared yet, so they are looked for in
        // the long round alone.
        if (stay == completeAfter) {
            EXPECT_THAT(controls(), IsSupersetOf(GetParam().controls));
        }
        EXPECT_EQ(leave(), before);
        EXPECT_EQ(webAddress(), std::nullopt);
    }
}

} // namespace
} // namespace corvena
