/*
 * Defines three more web pages, whose texts are read from App when their functions are called. The
 * first is a plain WebPageSpec. The other two wrap one in an OlderWebPageSpec, which adds the grey
 * of the backdrop and, if wanted, a progress bar.
 */
#include "web/older/older_pages.h"

namespace corvena {

// The title limit grows with the screen: a _W of 320 gives 17.92, so a title of 18 bytes counts as
// long. WebPage uses it only where screenW is not set.
constexpr WebPageSpec socialProfilePage{
    .address = [](const App& app) { return app.mydata.webMedia; },
    .title = [](const App& app) { return app.mydata.aTitle; },
    .back = [](const App&) { return QString(scene::businessDetail); },
    .event = [](const App& app) { return "webMedia = " + app.mydata.choice3ID; },
    .times = {.buttons = 1500ms, .title = 1800ms, .view = 2400ms},
    .deletesCookies = true,
    .titleWidthShare = 0.7,
    .titleLimit = [](const MyData& mydata) { return 0.7 * mydata._W / 12.5; },
};

// The progress bar shows from 400 ms until the view's time of 2400 ms.
constexpr OlderWebPageSpec olderBusinessSitePage{
    .page = {
        .address = [](const App& app) { return MyData::webPrefix + app.mydata.anuncioWeb; },
        .title = [](const App& app) { return app.mydata.aTitle; },
        .back = [](const App&) { return QString(scene::businessDetail); },
        .event = [](const App& app) { return "web = " + app.mydata.choice3ID; },
        .times = {.bar = 1300ms, .buttons = 1800ms, .title = 1800ms, .view = 2400ms},
        .hasBackground = true,
        .titleSize = 24,
        .titleWidthShare = 0.77,
    },
    .backdropGrey = 0.8F,
    .progressFrom = 400ms,
};

// The address steps up from the PHPfiles2 folder: a choice2aID of 12 ends in ../maps/12.jpg.
// Without progressFrom there is no progress bar.
constexpr OlderWebPageSpec mapImagePage{
    .page = {
        .address =
            [](const App& app) { return app.mydata.PHPfiles2 + "../maps/" + app.mydata.choice2aID + ".jpg"; },
        .title = [](const App& app) { return app.mydata.choice2; },
        .back = [](const App& app) { return app.mydata.backMenu; },
        .times = {.bar = 700ms, .buttons = 1200ms, .title = 1000ms, .view = 1200ms},
        .leaveDelay = 0ms,
        .hasBackground = !MyData::webNoBackground,
        .titleWidthShare = 0.7,
    },
    .backdropGrey = 0.5F,
};

} // namespace corvena
