/*
 * Offers the sync steps as numbered buttons, starts the tapped one on the shared Sync and polls
 * its progress on every frame until it is done. One timer, watch_, serves all the buttons, so only
 * the step tapped last is followed. The spec is held by reference and must outlive the screen, as
 * the two constants here do.
 */
#include "legacy/sync_test_screen.h"

#include "legacy/data_bar.h"
#include "patterns/title_bar.h"

#include <algorithm>
#include <array>

namespace corvena {
namespace {

// The position ties a caption to its step: the first entry labels button 1, which runs
// "updateMenu1". Reordering the names changes the captions but not the steps behind them.
constexpr std::array tables{"categorias_textos", "subcategorias_textos", "subcategorias", "anuncios",
                            "subrubros",         "rel_anuncio",          "categorias"};
constexpr int downloadIcon = 13;

} // namespace

// Buttons 4 and 6 are those captioned "anuncios" and "rel_anuncio".
const SyncTestSpec introSyncTest{.title = "INTRO SCREEN FOR TESTING",
                                 .version = "Ver.1.5",
                                 .hasProgressBar = true,
                                 .hiddenButtons = {4, 6}};
const SyncTestSpec updatesSyncTest{
    .title = "GUIAS UPDATES FOR TESTING", .version = "iPhone5.Ver.0.4.3", .playsSound = true};

SyncTestScreen::SyncTestScreen(App& app, Visit& visit, const SyncTestSpec& spec, Sync& sync)
    : DiagnosticModule(app, visit), spec_(spec), sync_(sync) {
    if (spec.hasProgressBar)
        visit.after(400ms,
                    [this] { controls.progressBar(dataBar("progBar", row(0).adjusted(0, 8, 0, -8))); });
    if (spec.playsSound)
        lowDrum.play(app);
}

void SyncTestScreen::newView() {
    addCaptions(spec_.title, spec_.version);
    onBackdropTouch({.onRelease = [this](const Touch& touch) {
        if (touch.travel().x() < -150)
            changeScene(mydata.lastPage, "moveFromRight");
        else if (touch.travel().x() > 150)
            changeScene(scene::splash, "moveFromLeft");
    }});
    visit.after(400ms, [this] { addButtons(); });
}

void SyncTestScreen::addButtons() {
    for (int number = 1; number <= std::ssize(tables); ++number) {
        const Control button = controls.button({.name = QString::number(number),
                                                .rect = row(number),
                                                .caption = tables.at(number - 1),
                                                .icon = downloadIcon,
                                                .fill = mydata.color.navy,
                                                .align = Align::Left,
                                                .fadeIn = 2000ms});
        // The touch is attached after creation because the handler needs the finished control to
        // update it.
        button.onTouch({.onTap = [this, number, button] { runStep(number, button); }});
        // A hidden button is still created and keeps its row, so the others don't move up.
        button.setVisible(std::ranges::count(spec_.hiddenButtons, number) == 0);
    }
}

void SyncTestScreen::runStep(int number, const Control& button) {
    const QString digit = QString::number(number);
    button.setCaption("..downloading .. " + digit);
    // Sync must know a step for each button's number, since the result of find is used at once.
    sync_.load(*Sync::find("updateMenu" + digit));

    // Without this, the watch of the previous button would go on and mark that button as completed
    // by the progress of the new step.
    watch_.cancel();
    watch_ = visit.everyFrame([this, digit, button] {
        if (sync_.updateProgress() <= 99)
            return;
        button.setCaption("  completed " + digit + u'!');
        button.setIcon(icon::done);
        button.setFill(QColor(17, 120, 70));
        watch_.cancel();
    });
}

/// The progress bar takes row 0, and each button the row of its number.
QRectF SyncTestScreen::row(int index) const {
    constexpr qreal gap = 8;
    // Seven buttons and the progress bar share 8 rows. A body 800 high gives steps of 100, each
    // filled to 92, and row 7 starts 700 below the body's top.
    const qreal step = body().height() / (tables.size() + 1);
    return layout.centred(body().top() + step * index, 0.8 * mydata._W, step - gap);
}

} // namespace corvena
