/*
 * Lays out a slide show with two island buttons below it and sends the user's choice on to the
 * main menu. The constructor builds the whole page and then starts a repeating tick that swaps the
 * photos. Each swap puts the next photo beneath the current one, which then fades to reveal it.
 * The photo's rectangle is worked out first, because the photos, question and buttons are all
 * placed from it.
 */
#include "shell/destination_chooser.h"

#include "core/screen_shape.h"
#include "platform/controls/push_button.h"
#include "platform/display/shapes.h"
#include "shell/island_choice.h"

#include <QRandomGenerator>

namespace corvena {
namespace {

constexpr int photoCount = 6;

QRectF photoGeometry(const App& app) {
    const Layout layout(app);
    const qreal width = layout.screen.width() * (app.mydata.screenW ? 0.75 : 1);
    const qreal top = app.platform.display.metrics().safeArea.top();
    // On a squat screen the photos give way to the buttons.
    const qreal height = std::min(width / 0.826, layout.screen.bottom() - top - 150);
    return layout.centred(top, height * 0.826, height);
}

} // namespace

// The initialisers depend on the member order: `addPhoto` reads both the rectangle and the
// counter, so `newest_` must come after them. The counter starts at random between 1 and 6.
DestinationChooser::DestinationChooser(App& app, Visit& visit)
    : Page(app, visit), photoRect_(photoGeometry(app)),
      photoCounter_(QRandomGenerator::global()->bounded(photoCount) + 1), newest_(addPhoto()) {
    addImage(visit.layer(), {appImage("foreground1.png"), layout.across(photoRect_.bottom() - 89, 90)});
    createMenu();
    // Lines up the second photo at once, so the first is already fading before the first tick
    // comes.
    changeBackground();
    visit.every(backgroundTick, [this] { changeBackground(); });
    app.platform.device.hideSystemBars();
    logEvent("start");
}

void DestinationChooser::load(App& app) {
    readMetrics(app.mydata, app.platform.display.metrics());
    setShapeFlags(app.mydata, 1.96);
    loadChooser(app);
}

void DestinationChooser::create(App& app, const Item& view) {
    // The glow has faded to navy where the overlay's waves end.
    const QRectF screen = Layout(app).screen;
    addRadialGradient(view, {.rect = screen,
                             .inner = app.mydata.color.teal,
                             .outer = app.mydata.color.navy,
                             .centre = {0.5, 0},
                             .radius = photoGeometry(app).height() / screen.height(),
                             .aspect = 3});
}

void DestinationChooser::didShow() {
    if (mydata.gpsOn)
        listenForLocation();
    logEvent("start");
}

void DestinationChooser::changeBackground() {
    // Steps through 1 to 6 and wraps round: 5 gives 6, and 6 gives 1.
    photoCounter_ = photoCounter_ % photoCount + 1;
    fading_.remove();
    // The new photo becomes `newest_` and the previous one moves to `fading_`.
    fading_ = std::exchange(newest_, addPhoto());
    // A new image is added on top, so it is sent behind the fading photo and the foreground.
    newest_.toBack();
    fadeWithinTick(visit, fading_);
}

Item DestinationChooser::addPhoto() const {
    return addImage(visit.layer(), {appImage(QString("photoA%1.png").arg(photoCounter_)), photoRect_});
}

void DestinationChooser::createMenu() {
    constexpr Words question{"¿Dónde quieres ir?", "Where would you like to go?", "Wohin willst Du?",
                             "Dove vuoi andare?"};
    // With location off, the question gives way to the location prompt, in smaller, reddish type.
    controls.text({.name = "question",
                   .rect = layout.centred(photoRect_.bottom() - 6, mydata._W - 16, 52),
                   .caption = (mydata.gpsOn ? question : MyData::locationMsg.prompt)[mydata.langID],
                   .ink = mydata.gpsOn ? QColor(Qt::white) : QColor(255, 150, 140),
                   .font = MyData::font1B,
                   .fontSize = mydata.gpsOn ? 20 : 17,
                   .fadeIn = 1000ms});
    addIsland(island::corvena, "Corvena", "bCorvena", 0.28 * mydata._W);
    addIsland(island::quilena, "Quilena", "bQuilen", 0.72 * mydata._W);
}

void DestinationChooser::addIsland(int code, const QString& name, const QString& buttonId, qreal centre) {
    constexpr qreal side = 60;
    // Centres the button and its label roughly in the space between the photo and the screen's
    // bottom edge.
    const qreal top = (photoRect_.bottom() + layout.screen.bottom()) / 2 - 32;
    // Shared by the button and its label, so a tap on either chooses the island.
    const Action choose = [this, code] { chooseIsland(*this, code); };
    addPushButton(visit.layer(), {.id = buttonId,
                                  .rect = {centre - side / 2, top, side, side},
                                  .defaultImage = appImage("checkMarkOff2.png"),
                                  .pressedImage = appImage("checkMarkOn2.png"),
                                  .onRelease = choose});
    controls.label({.name = "option" + name,
                    .rect = {centre - 62, top + side + 2, 124, 38},
                    .caption = name,
                    .ink = Qt::white,
                    .radius = 10,
                    .fontSize = 21,
                    .fadeIn = 1000ms,
                    .touch = {.onTap = choose}});
}

} // namespace corvena
