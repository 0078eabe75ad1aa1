/*
 * Introduces the app while the catalogue sync runs, and opens the way to the destination chooser
 * when it has succeeded. `didShow` draws the title and, if there is a connection, delays first the
 * text cards and then the sync. From there `watchSync` decides everything: it runs once at the
 * start, on each change the sync reports and once more after a fixed wait. Failure ends in an
 * alert that leads back to the splash scene.
 */
#include "shell/intro.h"

#include "core/photo_cache.h"
#include "patterns/title_bar.h"
#include "shell/text_files.h"

namespace corvena {
namespace {

constexpr Words waitCaption{" espere por favor ", " please wait ", " bitte Warten ", " attendere prego "};
constexpr Words doneCaption{"Listo!", "Done!", "Fertig !", "Pronto !"};
constexpr Words updateNotice{"|ACTUALIZACIÓN DE BASE DE DATOS LOCAL| | ", "|UPDATING LOCAL DATABASE| | ",
                             "|AKTUALISIERUNG DER LOKALEN DATENBANK| | ",
                             "|AGGIORNAMENTO DATABASE LOCALE| | "};
constexpr int hourglassIcon = 105;
constexpr qreal margin = 14;

} // namespace

// The network is checked once, here; without a connection neither the cards nor the sync are
// started later, and only the alert follows.
Intro::Intro(App& app, Visit& visit, IntroScene& scene, Sync& sync)
    : Page(app, visit), scene_(scene), sync_(sync),
      connected_(app.fuse1.checkNetworkStatus() != Connection::None) {
    if (!connected_)
        visit.after(300ms, [this] { showAlertBox(mydata.msg2); });
}

void Intro::load(App& app, IntroScene& scene, const Sync&) {
    // The notice and the button use this copy of the language, while the cards read `mydata.lang`
    // when they are made.
    scene.captionLang = app.mydata.lang;
    app.platform.files.makeFolder(Folder::Documents, photo_cache::beachFolder);
}

void Intro::didShow() {
    createTitle();
    if (scene_.isUpdate)
        addUpdateNoticeAndSwipes();
    else if (mydata.gpsOn)
        listenForLocation();
    visit.onResumeOrRotate([this] { controls["title"].toFront(); });
    if (connected_) {
        // The cards must come before the sync, because `watchSync` changes the button that
        // `createTexts` makes.
        visit.after(1000ms, [this] { createTexts(); });
        visit.after(3000ms, [this] { startSync(); });
    }
}

void Intro::createTitle() {
    controls.image("foreground", {appImage("topRect.png"), layout.titleBar}, 600ms);
    controls.label({.name = "title",
                    .rect = layout.between(layout.buttonTop - 6, layout.titleBar.bottom() - 4),
                    .caption = "CORVENA QUILENA APP|The Complete Guide",
                    .font = MyData::font1B,
                    .fontSize = titleSize(),
                    .fadeIn = 200ms});
}

void Intro::addUpdateNoticeAndSwipes() {
    controls.text({.name = "updateText",
                   .rect = layout.centred(layout.screen.center().y() + 10, 0.8 * mydata._W),
                   .caption = updateNotice[scene_.captionLang],
                   .font = MyData::font1B,
                   .fontSize = 17,
                   .fadeIn = 1000ms});

    onBackdropTouch(swipes());
}

TouchHandlers Intro::swipes() {
    // A drag must go beyond 150 either way: -200 opens the last page, 200 the splash scene, and
    // exactly 150 does nothing.
    return {.onRelease = [this](const Touch& touch) {
        if (touch.travel().x() < -150)
            gotoScene(mydata.lastPage, Effect::FromRight);
        else if (touch.travel().x() > 150)
            gotoScene(scene::splash, Effect::FromLeft);
    }};
}

void Intro::createTexts() {
    const auto inset = [](const QRectF& rect) { return rect.adjusted(margin, 0, -margin, 0); };
    // The page is stacked from the bottom up. With a screen bottom of 800, the button starts at
    // 736 and the second card at 650, so on a first run the first card ends at 640.
    const QRectF button = inset(layout.across(layout.screen.bottom() - margin - 50, 50));
    const QRectF second = inset(layout.across(button.top() - 86, 76));
    // The update intro's first card stops near the middle of the screen, where its notice begins.
    const qreal firstEnds = scene_.isUpdate ? layout.screen.center().y() + 14 : second.top() - 10;
    const auto addCard = [&](const QString& name, const QRectF& rect, const QString& file, int size) {
        controls.text({.name = name,
                       .rect = rect,
                       .theme = MyData::theme2,
                       .caption = readTextFile(app.platform.files, file, mydata.lang),
                       .fontSize = size,
                       .align = Align::Left,
                       .fadeIn = 200ms});
    };
    const int size = std::min(titleSize(), 18);
    addCard("intro1", inset(layout.between(layout.titleBar.bottom() + margin, firstEnds)), scene_.firstText,
            size);
    addCard("intro2", second, "intro2a", std::min(size, 15));
    button_ = controls.button({.name = "wButton",
                               .rect = button,
                               .caption = waitCaption[scene_.captionLang],
                               .icon = hourglassIcon,
                               .fill = QColor(200, 66, 30),
                               .fadeIn = 2000ms,
                               .touch = {.onTap = [this] {
                                   // Taps are ignored until `watchSync` has marked the scene as
                                   // done.
                                   if (scene_.done)
                                       gotoScene(scene::destinationChooser, Effect::FromRight);
                               }}});
}

void Intro::startSync() {
    // Listening starts before the load, so that no change is missed; the direct call after it
    // handles a state that is already settled.
    watch_ = sync_.changed.listen([this] { watchSync(); });
    sync_.loadLiveSteps();
    watchSync();
}

// The button is released only when the sync has succeeded and the wait is over, whichever comes
// last.
void Intro::watchSync() {
    const Sync::Outcome outcome = sync_.outcome();
    if (outcome == Sync::Outcome::Failed) {
        watch_ = {};
        // This also cancels the 15-second wait, which would otherwise call back here and raise a
        // second alert.
        visit.cancelAllTimers();
        showAlertBox(mydata.msg3);
        return;
    }
    // The exchange runs only once progress is above 99, and lets the wait start a single time: 80
    // starts nothing, 100 starts it, and another 100 is passed over.
    if (sync_.updateProgress() > 99 && !std::exchange(waitStarted_, true))
        visit.after(15000ms, [this] {
            waitOver_ = true;
            // The sync may have succeeded during the wait and have no further change to report, so
            // the outcome is looked at again.
            watchSync();
        });
    if (waitOver_ && outcome == Sync::Outcome::Succeeded) {
        scene_.done = true;
        button_.setCaption(doneCaption[scene_.captionLang]);
        button_.setIcon(icon::done);
        button_.setFill(QColor(17, 110, 80));
        button_.setOutline(QColor(60, 200, 110));
    }
}

void Intro::showAlertBox(const QString& text) {
    const Item box = controls.confirm({.name = "alertBox1",
                                       .title = "  ",
                                       .text = text,
                                       .button = "Ok",
                                       .icon = icon::tick,
                                       .onButton = opens(scene::splash, Effect::FromRight)});
    // The update intro's swipes are put on the box too, so they also work from there.
    if (scene_.isUpdate)
        box.onTouch(swipes());
}

int Intro::titleSize() const {
    if (mydata.screen2 && !scene_.isUpdate)
        return 18;
    // Shrinks the title on screens below 1100 and never enlarges it: a full size of 39 at 880
    // gives 31.2, cut to 31.
    return static_cast<int>(scene_.fullTitleSize * std::min(mydata._HA / 1100, 1.0));
}

} // namespace corvena
