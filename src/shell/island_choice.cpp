/*
 * Holds the steps shared by both destination choosers: preparing the app, storing the chosen
 * island and timing the fade of a picture.
 */
#include "shell/island_choice.h"

namespace corvena {

void loadChooser(App& app) {
    app.platform.scenes.setRebuild(true);
    app.initDeviceFamily();
    app.mydata.pixKeep = true;
}

void chooseIsland(const PagePart& page, int code) {
    page.mydata.provincia = code;
    page.visit.after(400ms, page.opens(scene::mainMenu, Effect::FromTop));
}

void fadeWithinTick(Visit& visit, const Item& picture) {
    // With a 3000 ms tick, the fade starts at 1500 ms and lasts 1500 ms.
    visit.after(backgroundTick / 2, [picture] { picture.fadeOut(backgroundTick / 2); });
}

} // namespace corvena
