#include "shell/older/older_destination_chooser.h"

#include "platform/display/shapes.h"
#include "shell/island_choice.h"

namespace corvena {
namespace {

constexpr int markedIcon = 106;
constexpr int unmarkedIcon = 107;

/// Lengths are shares of a square whose side is the screen's height in pixels.
struct Glow {
    qreal drop = 0;
    qreal radius = 0.4;
    qreal aspect = 0.4;
};

/// Only the part of the square that lies on the screen is drawn, so that it can slide in like any scene.
Item addGlow(const App& app, const Item& parent, const Glow& glow) {
    const QRectF screen = Layout(app).screen;
    const qreal side = app.mydata._HP / screen.height();
    return addRadialGradient(parent, {.rect = screen,
                                      .inner = app.mydata.color.teal,
                                      .outer = app.mydata.color.navy,
                                      .centre = {0.95, glow.drop * side},
                                      .radius = glow.radius * side,
                                      .aspect = glow.aspect * screen.height() / screen.width()});
}

} // namespace

double GradientSwing::next() {
    // Rounding leaves both ends a hair outside these limits, so the swing turns on them, not beyond.
    if (value_ > 0.38 || value_ < 0.28)
        step_ = -step_;
    return value_ += step_;
}

OlderDestinationChooser::OlderDestinationChooser(App& app, Visit& visit, GradientSwing& swing)
    : Page(app, visit), swing_(swing) {
    createMenu();
    visit.every(backgroundTick, [this] { changeBackground(); });
}

void OlderDestinationChooser::load(App& app, const GradientSwing&) {
    loadChooser(app);
}

void OlderDestinationChooser::create(App& app, const Item& view, const GradientSwing&) {
    addGlow(app, view, {});
}

void OlderDestinationChooser::createMenu() {
    constexpr Words question{
        "Elija tu destino:", "Choose Your Destination:", "Wähle dein Ziel:", "Scegli la tua destinazione:"};
    mydata.langID = language::italian;
    controls.text({.name = "question",
                   .rect = layout.centred(mydata._H / 7, mydata._W - 16, 52),
                   .caption = question[mydata.langID],
                   .ink = Qt::white,
                   .font = MyData::font1B,
                   .fontSize = MyData::fontSize1,
                   .fadeIn = 1000ms});
    addIsland(island::corvena, "Corvena", "bCorvena", mydata._H / 3);
    addIsland(island::quilena, "Quilena", "bQuilen", mydata._H * 2 / 3);
}

void OlderDestinationChooser::addIsland(int code, const QString& name, const QString& buttonName, qreal top) {
    const Control button = controls.shapeButton(
        {.name = buttonName, .rect = layout.centred(top + 48, 60, 60), .icon = unmarkedIcon, .iconSize = 48});
    const Action choose = [this, code, button] {
        button.setIcon(markedIcon);
        chooseIsland(*this, code);
    };
    button.onTouch({.onPress = choose});
    controls.label({.name = "option" + name,
                    .rect = layout.centred(top, 200, 48),
                    .caption = name.toUpper(),
                    .ink = Qt::white,
                    .radius = 10,
                    .fontSize = 28,
                    .fadeIn = 1000ms,
                    .touch = {.onPress = choose}});
}

void OlderDestinationChooser::changeBackground() {
    // The ticks take turns: one lays a new glow over the fixed one, the next releases it, faded by then.
    if (cyclingLayer_) {
        cyclingLayer_.remove();
        return;
    }
    const double value = swing_.next();
    cyclingLayer_ = addGlow(app, visit.layer(), {.drop = value / 10, .radius = 0.1 + value, .aspect = value});
    controls.toFront({"question", "optionCorvena", "optionQuilena"});
    fadeWithinTick(visit, cyclingLayer_);
}

} // namespace corvena
