/*
 * Lays out a page where tapping a language applies it and moves on after half a second, with two
 * tick boxes for the islands. The static create records in Mode whether a catalogue exists, and
 * didShow then builds the controls. The bars come first because the boxes and the language buttons
 * are placed from their edges. Departures ask the catalogue again, and without one they lead to
 * firstRunIntro.
 */
#include "shell/older/older_language_chooser.h"

namespace corvena {
namespace {

// Shared by create and addLanguages, so the language buttons end 8 above the note whatever the
// screen's height.
QRectF noteRect(const Layout& layout) {
    return layout.centred(0.64 * layout.content.height(), layout.content.width() - 40, 30);
}

} // namespace

void OlderLanguageChooser::load(App& app, const Mode&) {
    app.platform.scenes.setRebuild(false);
}

void OlderLanguageChooser::create(App& app, const Item& view, Mode& mode) {
    mode.firstRun = !Catalogue(app.platform.files).exists();
    addBackdrop(app, view, "bgA05a.jpg");
    addText(view, {.text = "*Italiano solo Quilena",
                   .rect = noteRect(Layout(app)),
                   .font = MyData::font1I,
                   .color = Qt::white});
}

void OlderLanguageChooser::didShow() {
    bars_.addTopBar("bg3b_title.png", 600ms);
    bars_.addBottomBar(600ms);
    bars_.addButton("info", OlderTitleBar::Side::Left, older_icon::info, [this] {
        mydata.lastPage = scene::formerMainMenu;
        gotoScene(scene::olderHelp, Effect::FromLeft);
    });
    bars_.addHome([this] { goHome(); });
    addIslandBoxes();
    bars_.addTitle({.name = "title2a", .caption = "Settings"});
    addLanguages();
    addMainButton(*this, layout.centred(bars_.bottomBar().top() - 64, mydata._W - 40, 48), mode_.firstRun,
                  [this] { visit.after(50ms, [this] { leadOn(); }); });
    onBackdropTouch({.onPress = [this] { goHome(); }});
}

void OlderLanguageChooser::addIslandBoxes() {
    // Each box takes half the bar less a margin of 12: on a bar from 0 to 320 they span 12 to 160
    // and 160 to 308. With provincia at island::both, both start ticked.
    const QRectF bar = bars_.bottomBar();
    const qreal half = bar.width() / 2;
    controls.checkBox({.name = "locButton1",
                       .rect = bar.adjusted(12, 4, -half, 0),
                       .on = mydata.provincia != island::quilena,
                       .caption = " Corvena"});
    controls.checkBox({.name = "locButton2",
                       .rect = bar.adjusted(half, 4, -12, 0),
                       .on = mydata.provincia != island::corvena,
                       .caption = "Quilena ",
                       .align = Align::Right});
}

void OlderLanguageChooser::addLanguages() {
    const QRectF note = noteRect(layout);
    const QRectF area(QPointF(note.left(), bars_.topBar().bottom() + 20), note.topRight() - QPointF(0, 8));
    languageButtons_ = addLanguageButtons(*this, area, [this](int langID) { selectLanguage(langID); });
    // Language IDs start at 1 and follow the order of the buttons, so id has to advance once per
    // button.
    for (int id = 1; const Control& button : languageButtons_)
        button.setInk(languageCodes[id++] == mydata.lang ? QColor(Qt::white) : QColor(140, 165, 185));
}

void OlderLanguageChooser::selectLanguage(int langID) {
    chooseLanguage(app, langID);
    for (int id = 1; const Control& button : languageButtons_) {
        if (id++ == langID) {
            button.setIcon(icon::tick);
            button.setInk(QColor(250, 250, 250));
        } else {
            button.remove();
        }
    }
    visit.after(500ms, [this] { leadOn(); });
}

void OlderLanguageChooser::leadOn() {
    if (!catalogue_.exists())
        return gotoScene(scene::firstRunIntro, Effect::FromLeft);
    // The ticks are stored only here; goHome leaves provincia as it was, and so does a departure
    // without a catalogue.
    mydata.provincia = tickedIslands();
    gotoScene(mydata.lastPage, Effect::FromRight);
}

void OlderLanguageChooser::goHome() {
    copyAlertTitleAndNoInternet(mydata);
    if (!catalogue_.exists())
        return gotoScene(scene::firstRunIntro, Effect::FromLeft);
    // The help page is passed over, so Home does not lead back into it.
    gotoScene(mydata.lastPage == scene::olderHelp ? scene::formerMainMenu : mydata.lastPage,
              Effect::FromRight);
}

int OlderLanguageChooser::tickedIslands() const {
    const bool first = controls.isOn("locButton1");
    // Equal boxes mean both islands, so ticking neither counts as ticking both.
    if (first == controls.isOn("locButton2"))
        return island::both;
    return first ? island::corvena : island::quilena;
}

} // namespace corvena
