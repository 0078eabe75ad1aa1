/*
 * Shows a help text in the current language between a top bar and a version line. `create` draws
 * the white background and the version; `didShow` sets up the swipe and adds the bars and the text
 * 800 ms later. Both stages use the same version rectangle, which keeps the text clear of that
 * line.
 */
#include "shell/older/older_help.h"

#include "platform/display/shapes.h"
#include "shell/text_files.h"

namespace corvena {
namespace {

// A strip 24 high that ends 4 above the screen's bottom edge.
QRectF versionRect(const Layout& layout) {
    return layout.across(layout.screen.bottom() - 28, 24);
}

} // namespace

QString InfoApp::info(const Files& files, int langID) {
    return readTextFile(files, "info1", languageCodes[langID]);
}

void OlderHelp::create(App& app, const Item& view) {
    const Layout layout(app);
    addShape(view, {.rect = layout.screen, .fill = Qt::white});
    addText(view, {.text = app.mydata.appVer + " en",
                   .rect = versionRect(layout),
                   .size = 12,
                   .color = app.mydata.color.navy});
}

void OlderHelp::didShow() {
    onBackdropTouch({.onRelease = [this](const Touch& touch) {
        // Only a drag of more than 150 to the right goes back; other touches do nothing.
        if (touch.travel().x() > 150)
            gotoScene(mydata.lastPage, Effect::FromLeft);
    }});
    bars_.keepInFront(0ms);
    visit.after(800ms, [this] { createControls(); });
}

void OlderHelp::createControls() {
    // The bar is added first, because the help text is placed 10 below its lower edge.
    bars_.addTopBar();
    bars_.addTitle({.name = "title2a", .caption = " Info "});
    const Control help = controls.text({.name = "info1_1",
                                        .rect = layout.centred(bars_.topBar().bottom() + 10, mydata._W - 20),
                                        .caption = InfoApp::info(app.platform.files, mydata.langID),
                                        .fill = QColor(23, 88, 150),
                                        .ink = Qt::white,
                                        .radius = 12,
                                        .padding = QMarginsF(14, 0, 14, 0),
                                        .fontSize = 15,
                                        .align = Align::Left,
                                        .fadeIn = 700ms});
    // With a screen bottom of 800, the version line starts at 772, so the text has to end by 768.
    help.fitAbove(versionRect(layout).top() - 4);
    bars_.addButton("menuButton", OlderTitleBar::Side::Left, older_icon::back, [this, help] {
        help.setVisible(false);
        gotoScene(scene::mainMenu, Effect::FromLeft);
    });
    bars_.addButton("options", OlderTitleBar::Side::Right, older_icon::options, [this, help] {
        help.setVisible(false);
        mydata.lastPage = scene::olderHelp;
        gotoScene(scene::settings, Effect::FromRight);
    });
}

} // namespace corvena
