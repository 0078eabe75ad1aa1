/*
 * Builds the older scenes' bars piece by piece and keeps them above the content. Buttons and
 * titles enter their names in `onBars_` as they are made, and `toFront` later finds them through
 * the toolkit by those names.
 */
#include "patterns/older/older_title_bar.h"

namespace corvena {
namespace {

constexpr qreal buttonSide = 40;
constexpr qreal buttonMargin = 6;

} // namespace

void OlderTitleBar::addTopBar(const QString& image, Millis fadeIn) {
    controls.image("foreground", {appImage(image), topBar()}, fadeIn);
    // The image may come after the buttons and the title, and would then cover them.
    toFront();
}

void OlderTitleBar::addBottomBar(Millis fadeIn) {
    controls.image("bottom", {appImage("bg3b_bottom.png"), bottomBar()}, fadeIn);
}

void OlderTitleBar::addButton(const QString& name, Side side, int icon, Action onPress) {
    const qreal x = side == Side::Left ? buttonMargin : mydata._W - buttonMargin - buttonSide;
    controls.shapeButton({.name = name,
                          .rect = {x, layout.screen.top() + mydata._TCH, buttonSide, buttonSide},
                          .icon = icon,
                          .touch = {.onPress = std::move(onPress)}});
    onBars_.append(name);
}

void OlderTitleBar::addTitle(const OlderTitleSpec& title) {
    constexpr qreal height = 56;
    // Leaves room for a button on both sides: at a content width of 320 the limit is 228, so a
    // share of 0.7 gives 224 but 0.9 is cut to 228.
    const qreal width = std::min(title.widthShare * mydata._W, mydata._W - 2 * (buttonMargin + buttonSide));
    // The title is 16 higher than a button, so it starts 8 above them and their middles agree.
    const qreal top = layout.screen.top() + mydata._TCH + (buttonSide - height) / 2;
    controls.text({.name = title.name,
                   .rect = layout.centred(top, width, height),
                   .caption = title.caption,
                   .ink = Qt::white,
                   .fontSize = title.size,
                   .fadeIn = title.fadeIn});
    onBars_.append(title.name);
}

// The bar goes first; raised last, it would hide what stands on it.
void OlderTitleBar::toFront() const {
    controls["foreground"].toFront();
    for (const QString& name : onBars_)
        controls[name].toFront();
}

void OlderTitleBar::keepInFront(Millis delay) {
    visit.after(delay, [this] { visit.onResumeOrRotate([this] { toFront(); }); });
}

} // namespace corvena
