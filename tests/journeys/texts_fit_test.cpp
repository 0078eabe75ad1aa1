/*
 * Walks through the app's scenes in German and Spanish on four screen sizes and checks that no
 * text is cut. LongestTexts picks the worst cases from the publisher's content, and TextsFit
 * steers the app to the scenes that show them. Each stop waits for the scene to build, checks the
 * texts for cuts and, where given, confirms that the expected ones are really there.
 */
#include "publisher/content.h"
#include "support/journey.h"
#include "support/sightings.h"

namespace corvena {
namespace {

struct Language {
    const char* code;
    int langID;
};

struct Screen {
    const char* model;
    QSize pixels;
};

// GoogleTest finds this by its argument's type and uses it to print the parameter in failure
// messages; otherwise it would print raw bytes.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.model << ':' << screen.pixels.width() << 'x' << screen.pixels.height();
}

/// The stand-in's longest texts, in one language, where they show on Corvena.
struct LongestTexts {
    QString categoryTitle;
    // These pointers refer to elements of publisher::content(), which must stay in place as long
    // as this object is used. One stays null if no entry qualifies.
    const publisher::Category* categoryOfLongestSubcategory = nullptr;
    const publisher::Business* longestName = nullptr;
    const publisher::Business* longestPromotion = nullptr;
    const publisher::Beach* longestBeach = nullptr;

    explicit LongestTexts(int langID) {
        // Takes the first candidate even if its text is empty, then replaces it only with a
        // strictly longer one, so the first of equals stays. It stores the candidate's address, so
        // callers must pass an element of the content and not a copy.
        const auto keepLonger = [](auto*& longest, const auto& candidate, const QString& text,
                                   const QString& longestText) {
            if (!longest || text.size() > longestText.size())
                longest = &candidate;
        };
        qsizetype subcategoryLength = 0;
        for (const publisher::Category& category : publisher::content().categories) {
            // The title is fetched once in the if's initialiser and then copied, since only its
            // text is needed later to recognise it in the grid.
            if (const QString title = category.title.in(langID);
                (category.islands & island::corvena) && title.size() > categoryTitle.size())
                categoryTitle = title;
            for (const publisher::Subcategory& subcategory : category.subcategories)
                if (const qsizetype length = subcategory.title.in(langID).size();
                    (category.islands & island::corvena) && length > subcategoryLength) {
                    categoryOfLongestSubcategory = &category;
                    subcategoryLength = length;
                }
        }
        for (const publisher::Business& business : publisher::content().businesses) {
            if (!(business.islands & island::corvena))
                continue;
            keepLonger(longestName, business, business.name, longestName ? longestName->name : QString());
            if (business.promotion)
                keepLonger(longestPromotion, business, business.promotion->title.in(langID),
                           longestPromotion ? longestPromotion->promotion->title.in(langID) : QString());
        }
        // Beaches are compared without regard to island.
        for (const publisher::Beach& beach : publisher::content().beaches)
            keepLonger(longestBeach, beach, beach.name, longestBeach ? longestBeach->name : QString());
    }
};

/// Every live scene, in a language whose words run long and on each screen, shows its texts whole.
class TextsFit : public Journey, public testing::WithParamInterface<std::tuple<Language, Screen>> {
protected:
    // The host options must be set before any arrival, and the constructor runs ahead of every
    // test body. GoogleTest already provides the parameter at this point.
    TextsFit() : longest(std::get<Language>(GetParam()).langID) {
        options.host.language = std::get<Language>(GetParam()).code;
        options.host.model = std::get<Screen>(GetParam()).model;
        options.host.pixels = std::get<Screen>(GetParam()).pixels;
    }

    // Arrives at the scene directly, with `prepare` filling in the MyData that an earlier scene
    // would have set.
    void visit(const QString& scene, Millis building, const std::function<void(MyData&)>& prepare = {},
               const QStringList& shown = {}) {
        arriveAt(scene, prepare);
        settleAndCheck(building, shown);
    }
    /// Nothing is cut, and each of `shown` is on screen, on its own or within a longer text: a scene that
    /// showed nothing would cut nothing either.
    void settleAndCheck(Millis building, const QStringList& shown = {}) {
        // `building` has to cover the scene's whole build-up, since texts that appear later would
        // go unchecked.
        app->wait(building);
        // One snapshot serves both checks, so they judge the same moment.
        const std::vector<Sighting> onScreen = app->screen().texts;
        EXPECT_THAT(cutTexts(onScreen), IsEmpty()) << "on " << currentScene().toStdString();
        for (const QString& text : shown)
            EXPECT_TRUE(
                std::ranges::any_of(onScreen, [&](const Sighting& seen) { return seen.what.contains(text); }))
                << text.toStdString() << " is not on " << currentScene().toStdString();
    }
    /// Down the lists, from the grid's category to the business page.
    void walkDownTo(const publisher::Business& business) {
        const bool hasSubcategories = !business.category.subcategories.isEmpty();
        visit(hasSubcategories ? scene::subcategoryList : scene::mainMenu, 1500ms,
              [&](MyData& data) { data.choiceID = QString::number(business.category.id); });
        if (hasSubcategories) {
            app->tapText(business.subcategory.title.in(langID()));
            app->until(scene::businessListing);
            // The listing is checked on the way, as the name has less room there than on its own
            // page.
            settleAndCheck(2500ms, {business.name});
        }
        app->tapText(business.name);
        app->until(scene::businessDetail);
        QStringList shown{business.name};
        if (business.promotion)
            shown.append(business.promotion->title.in(langID()));
        settleAndCheck(4000ms, shown);
    }
    [[nodiscard]] int langID() const { return std::get<Language>(GetParam()).langID; }

    LongestTexts longest;
};

// GoogleTest allows only letters, digits and underscores here and needs each name to be unique.
// Two screens share the model "Phone", so the size tells them apart, as in "de_720x1280".
std::string caseName(const testing::TestParamInfo<TextsFit::ParamType>& info) {
    const QSize pixels = std::get<Screen>(info.param).pixels;
    return QString("%1_%2x%3")
        .arg(std::get<Language>(info.param).code)
        .arg(pixels.width())
        .arg(pixels.height())
        .toStdString();
}

// Two languages on four screens make eight runs of each test. The prefix is left empty.
INSTANTIATE_TEST_SUITE_P(
    , TextsFit,
    testing::Combine(testing::Values(Language{"de", language::german}, Language{"es", language::spanish}),
                     testing::Values(Screen{"iPhone", {640, 960}}, Screen{"Phone", {720, 1280}},
                                     Screen{"Phone", {1080, 2340}}, Screen{"iPad", {1536, 2048}})),
    caseName);

TEST_P(TextsFit, InTheShellAndTheMainMenu) {
    visit(scene::settings, 1000ms);
    visit(scene::splash, 2500ms);
    visit(scene::firstRunIntro, 20000ms);
    visit(scene::updateIntro, 20000ms);
    visit(scene::destinationChooser, 1500ms);

    visit(scene::mainMenu, 1400ms);
    // Read once before the first drag, and the same height serves all five.
    const qreal gridMiddle = rectOf("Win1").center().y();
    bool sawLongestCategory = false;
    for (int drags = 0; drags < 5; ++drags) {
        app->drag({300, gridMiddle}, {60, gridMiddle});
        // Checks every stop of the grid, as each drag brings other captions into view.
        settleAndCheck(700ms);
        sawLongestCategory = sawLongestCategory || texts().contains(longest.categoryTitle);
    }
    // If the longest title never came up, finding no cut text would prove little.
    EXPECT_TRUE(sawLongestCategory) << longest.categoryTitle.toStdString();
    app->tap("options");
    settleAndCheck(1000ms);

    // A fresh arrival gets rid of the open options and the dragged grid.
    visit(scene::mainMenu, 1400ms);
    app->tap("searchButton");
    // Searches for the first word only, so "Gull Bar" would be typed as "Gull", and the results
    // must then show the full name.
    app->type(longest.longestName->name.section(u' ', 0, 0));
    app->submit();
    app->until(scene::searchResults);
    settleAndCheck(2500ms, {longest.longestName->name});
}

TEST_P(TextsFit, DownTheListsToABusiness) {
    const publisher::Category& category = *longest.categoryOfLongestSubcategory;
    // Collects every title of the category and not just the longest, so the list is also shown to
    // be complete.
    QStringList subcategories;
    for (const publisher::Subcategory& subcategory : category.subcategories)
        subcategories.append(subcategory.title.in(langID()));
    visit(
        scene::subcategoryList, 1500ms, [&](MyData& data) { data.choiceID = QString::number(category.id); },
        subcategories);
    walkDownTo(*longest.longestName);
    walkDownTo(*longest.longestPromotion);
    // Continues from the business page on which the second walk ended.
    app->tap("4");
    app->until(scene::directionsPage);
    settleAndCheck(1500ms);

    visit(scene::allPromotions, 2500ms);
    for (const char* page : {scene::businessSitePage, scene::webAdvertPage, scene::informationPage,
                             scene::linksPage, scene::mapPage})
        visit(page, 1500ms);
}

TEST_P(TextsFit, InTheGuide) {
    visit(scene::beachAreas, 1000ms);
    // Picks an area by its position on the screen, as no area name is known here.
    app->tapAt({160, 110});
    app->until(scene::beachList);
    settleAndCheck(2800ms);
    // Skips the list, so the id and the name that a tap there would leave behind are filled in by
    // hand.
    visit(scene::beachDetail, 3000ms,
          [&](MyData& data) {
              data.choice3ID = QString::number(longest.longestBeach->id);
              data.nextTitle = longest.longestBeach->name;
          },
          {longest.longestBeach->name});
    visit(scene::placesList, 1000ms, [](MyData& data) { data.choiceID = "21"; });
    // Sets Quilena because that is the island on which the menu's "Photos" entry leads to this
    // gallery.
    visit(scene::photoGallery, 7000ms, [](MyData& data) { data.provincia = island::quilena; });
}

} // namespace
} // namespace corvena
