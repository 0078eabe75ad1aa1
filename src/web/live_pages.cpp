/*
 * Defines web pages as tables of plain function pointers and timings. The functions read App when
 * they are called, so the mydata fields they use have to be filled in before that. Fields left out
 * keep the defaults of WebPageSpec. constexpr alone would keep these objects private to this
 * source; the extern declarations in the header give them external linkage, so the include is
 * needed.
 */
#include "web/live_pages.h"

namespace corvena {

// With a bar time, WebPage starts on a plain backdrop and adds the bar after 1300 ms.
constexpr WebPageSpec directionsPage{
    .address = [](const App& app) { return app.mydata.webFind; },
    .title = [](const App& app) { return app.mydata.nextTitle.value_or(""); },
    .back = [](const App& app) { return app.mydata.lastScreen; },
    .event = [](const App& app) { return "webFind = " + app.mydata.nextTitle.value_or(""); },
    .times = {.bar = 1300ms, .buttons = 1800ms, .title = 1800ms, .view = 2400ms},
};

constexpr WebPageSpec businessSitePage{
    .address = [](const App& app) { return MyData::webPrefix + app.mydata.anuncioWeb; },
    .title = [](const App& app) { return app.mydata.aTitle; },
    .back = [](const App&) { return QString(scene::businessDetail); },
    .event = [](const App& app) { return "web = " + app.mydata.choice3ID; },
    .times = {.buttons = 1500ms, .title = 1800ms, .view = 2400ms},
    .deletesCookies = true,
};

// There is no back function, so Home is the only button that build adds.
constexpr WebPageSpec webAdvertPage{
    .address = [](const App& app) { return MyData::webPrefix + app.mydata.webUrl.value_or(""); },
    .title = [](const App& app) { return app.mydata.aTitle; },
    .event = [](const App& app) { return "web = " + app.mydata.webUrl.value_or(""); },
    .times = {.buttons = 1500ms, .title = 1800ms, .view = 2400ms},
    .deletesCookies = true,
};

constexpr WebPageSpec informationPage{
    .address =
        [](const App& app) {
            // Spanish sits directly under app/; with lang at "de" the path is
            // app/de/infocorvena_app.php.
            const QString folder = app.mydata.lang == u"es" ? "" : app.mydata.lang + "/";
            return app.settings.publisher + "app/" + folder + "infocorvena_app.php";
        },
    .title = [](const App&) { return QString("Info"); },
    .back = [](const App& app) { return app.mydata.lastPage; },
    .times = {.buttons = 1500ms, .title = 1000ms, .view = 600ms},
    .leaveDelay = 0ms,
    .hasBackground = !MyData::webNoBackground,
    .titleSize = MyData::fontSize1 + 3,
    .titleWidthShare = 0.7,
};

// The event is the same fixed text whichever link was opened.
constexpr WebPageSpec linksPage{
    .address = [](const App& app) { return app.mydata.URL1; },
    .title = [](const App& app) { return app.mydata.webTitle; },
    .back = [](const App& app) { return app.mydata.lastScreen; },
    .event = [](const App&) { return QString("web = whoWeAre"); },
    .times = {.buttons = 500ms, .title = 800ms, .view = 200ms},
    .leaveDelay = 500ms,
    .switchesRebuildOn = true,
};

// Takes title and times from directionsPage, which therefore has to be constexpr and stand above;
// a change there changes this page too. No event is logged.
constexpr WebPageSpec mapPage{
    .address = [](const App& app) { return app.mydata.mapURL; },
    .title = directionsPage.title,
    .back = [](const App&) { return QString(scene::placesList); },
    .times = directionsPage.times,
};

} // namespace corvena
