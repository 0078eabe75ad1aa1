/*
 * Opens a small window under the title bar with one row for each option, and closes it when asked
 * a second time. Rows are stacked by addItem(), which counts them in `itemCount_`, so the order of
 * the calls is the order on the screen. Each row runs an action: it opens a scene, starts a
 * recommendation by mail or reports the chosen island through `onIsland_`.
 */
#include "browse/main_menu/options_window.h"

#include "browse/main_menu/recommendation.h"

namespace corvena {
namespace {

constexpr qreal width = 184;
constexpr qreal itemHeight = 42;
constexpr qreal inset = 6;
// Must equal the number of rows that createOptionItems() adds, because the window's height is
// worked out before they exist: 7 * 42 + 2 * 6 = 306.
constexpr int items = 7;

} // namespace

void OptionsWindow::createOptionsMenu() {
    if (isOpen()) {
        removeOptionsMenu();
        return;
    }
    // The teal is darkened just enough for the white captions to stand out on it.
    window_ = controls.window(
        {.name = "optionsMenu",
         .rect = {mydata._W - width - 4, layout.titleBar.bottom() + 4, width, items * itemHeight + 2 * inset},
         .fill = std::pair(mydata.color.teal.darker(130), mydata.color.navy)});
    window_.setAlpha(0.99);
    createOptionItems();
}

void OptionsWindow::createOptionItems() {
    constexpr Words recommend{"Recomendar", "Recommend", "Empfehlen", "Consiglia"};
    constexpr Words aboutUs{"Quiénes somos", "About us", "Wer wir sind", "Chi siamo"};
    constexpr Words aboutUsTitle{"Quiénes somos", "Who we are", "Wer wir sind", "Chi siamo"};
    const int langID = mydata.langID;
    // The window is built anew at each opening. Without the reset the rows of the second one would
    // start at the eighth place, below its lower edge.
    itemCount_ = 0;
    addItem("lang", Fuse1::languageWord[langID], opens(scene::settings, Effect::CrossFade));
    addIsland(island::corvena, "Corvena");
    addIsland(island::quilena, "Quilena");
    addItem("fb", "Facebook", opensLink("Facebook", app.settings.facebookPage));
    addItem("insta", "Instagram", opensLink("Instagram", app.settings.instagramPage));
    addItem("recommend", recommend[langID], [this] { recommendByMail(app); });
    addItem("whoAreWe", aboutUs[langID], opensLink(aboutUsTitle[langID], app.settings.firmPage));
}

// Returns the row's rectangle within the window's content, so that addIsland() can lay a radio
// button over it. The third row, for example, starts at 6 + 42 * 2 = 90.
QRectF OptionsWindow::addItem(const QString& name, const QString& caption, Action action) {
    const auto optionsItemSelect = [this, action = std::move(action)] {
        // Noted before the action, which may leave the page. It runs on the press, without waiting
        // for the release.
        mydata.lastScreen = scene::mainMenu;
        action();
    };
    return controls
        .button({.name = name,
                 .rect = {inset, inset + itemHeight * itemCount_++, width - 2 * inset, itemHeight},
                 .parent = window_.content(),
                 .caption = caption,
                 .fill = Qt::transparent,
                 .align = Align::Right,
                 .fadeIn = 300ms,
                 .touch = {.onPress = optionsItemSelect}})
        .rect();
}

void OptionsWindow::addIsland(int code, const QString& name) {
    const QString radio = name.toLower() + "Switch";
    const auto choose = [this, code, radio] {
        controls.setOn(radio, true);
        onIsland_(code);
    };
    // The row and the radio button share `choose`, so a press on the name also turns the button
    // on. The lower-case name keeps the two controls apart: "corvenaLabel" and "corvenaSwitch".
    const QRectF row = addItem(name.toLower() + "Label", name, choose);
    controls.radioButton({.name = radio,
                          .rect = {row.left() + 36, row.top(), 44, itemHeight},
                          .parent = window_.content(),
                          .on = mydata.provincia == code,
                          .group = "island",
                          .onTurn = [choose](bool) { choose(); }});
}

Action OptionsWindow::opensLink(const QString& title, const QString& address) {
    // Title and address are copied into the action, as it runs long after the references passed in
    // have ended. Both are in `mydata` before the scene changes.
    return [this, title, address] {
        mydata.webTitle = title;
        mydata.URL1 = address;
        gotoScene(scene::linksPage, Effect::CrossFade);
    };
}

} // namespace corvena
