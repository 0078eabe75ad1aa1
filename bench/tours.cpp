/*
 * Sends one running app through the same round of scenes 200 times and compares its resident
 * memory after the last tour with that after the 20th. What the first 20 tours fill, such as
 * caches, is thereby in both figures, and only later growth shows. Virtual time lets the scenes'
 * long stays pass without real waiting.
 */
#include "core/scene_names.h"
#include "figures.h"
#include "rig.h"

#include <QImage>

namespace corvena::bench {
namespace {

struct Stop {
    const char* scene;
    Millis stay; ///< Long enough for all of it to be built.
};

constexpr Stop stops[]{
    {scene::splash, 1s},          {scene::settings, 2s},           {scene::firstRunIntro, 4s},
    {scene::updateIntro, 4s},     {scene::destinationChooser, 4s}, {scene::mainMenu, 9s},
    {scene::subcategoryList, 2s}, {scene::businessListing, 5s},    {scene::businessDetail, 5s},
    {scene::searchResults, 3s},   {scene::allPromotions, 3s},      {scene::beachAreas, 2s},
    {scene::beachList, 5s},       {scene::beachDetail, 4s},        {scene::photoGallery, 7s},
    {scene::placesList, 2s},
};

void tour(Driver& driver) {
    MyData& mydata = driver.application.app.mydata;
    for (const auto& [name, stay] : stops) {
        // The choices are written again before each opening, so a stop does not depend on what an
        // earlier scene left in them.
        mydata.choiceID = "8";
        mydata.choice2 = "Costa Norte";
        mydata.choice3ID = name == QLatin1String(scene::beachDetail) ? "1" : "101";
        mydata.searchWord = "%café%";
        driver.open(name);
        // The stay counts from the end of the usual transition, not from the call to open.
        driver.wait(SceneManager::usualTransition + stay);
        // Drawing is what fills the glyph and texture caches.
        if (driver.shot().isNull() || driver.application.platform.alerts.inFront())
            throw std::runtime_error(std::string("the tour went wrong at ") + name);
    }
    // Events kept from tour to tour would pile up and be measured as growth.
    driver.events.clear();
}

} // namespace

Figures measureTours() {
    Rig rig;
    const auto driver = rig.launch(scene::placesList, Time::Virtual);
    driver->settle();
    double after20 = 0;
    for (int tours = 1; tours <= 200; ++tours) {
        tour(*driver);
        rig.publisher.clearRequests();
        if (tours == 20)
            after20 = residentMiB("self");
    }
    // From 200 MiB after 20 tours, 204.9 passes and 205 does not.
    const double after200 = residentMiB("self");
    return {{"memory after 200 tours of the live scenes", "MiB", after200, after20, "after 20 tours",
             "under 5 more", after200 - after20 < 5}};
}

} // namespace corvena::bench
