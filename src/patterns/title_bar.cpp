#include "patterns/title_bar.h"

#include "core/text_rules.h"

namespace corvena {
namespace {

constexpr qreal buttonSide = 45;
constexpr qreal buttonMargin = 5;

/// The size of a title that has no room at its own.
constexpr int smaller(int size) {
    return size - 4;
}

} // namespace

void TitleBar::addButton(const QString& name, Side side, int icon, Action onPress) {
    const qreal x = side == Side::Left ? buttonMargin : mydata._W - buttonMargin - buttonSide;
    controls.shapeButton({.name = name,
                          .rect = {x, layout.buttonTop, buttonSide, buttonSide},
                          .icon = icon,
                          .padding = QMarginsF(0, 16, 0, 0), // Level with the title.
                          .touch = {.onPress = std::move(onPress)}});
    buttons_.append(name);
}

void TitleBar::setTitle(const TitleSpec& title) {
    TextSpec text = textSpec(title);
    title_.remove();
    if (title.isLong) {
        // The last line stays level with the buttons, when there is one above it.
        text.rect.moveTop(layout.buttonTop - 3);
        text.rect.setHeight(44);
        text.atBottom = true;
        title_ = addText(visit.layer(), text);
        if (title_.get("lineCount").toInt() > 1)
            return;
        // One that shrank onto a single line is centred where any other single line is.
        title_.remove();
        text.atBottom = false;
    }
    text.rect.setHeight(std::max(28.0, std::ceil(title.size * 1.25)));
    text.rect.moveTop(layout.buttonTop + 31 - text.rect.height() / 2);
    title_ = addText(visit.layer(), text);
}

void TitleBar::setNameTitle(const QString& name, qsizetype length, qreal limitOnWideScreen) {
    const bool overLimit =
        static_cast<qreal>(length) > (mydata.screenW ? limitOnWideScreen : 0.7 * mydata._W / 12);
    if (overLimit)
        setTitle({.text = name, .size = smaller(MyData::fontSize1), .isLong = true});
    else
        setTitle({.text = name, .isLong = wraps({.text = name})});
}

void TitleBar::setFittedTitle(TitleSpec title) {
    if (rows(title) > (title.isLong ? 2 : 1))
        title.size = smaller(title.size);
    setTitle(title);
}

bool TitleBar::exceedsLine(const QString& text, qreal byteWidth) const {
    return static_cast<qreal>(byteLength(text)) > 0.7 * mydata._W / byteWidth;
}

void TitleBar::toFront() const {
    title_.toFront();
    for (const QString& name : buttons_)
        controls[name].toFront();
}

void TitleBar::keepInFront(Millis delay) {
    visit.after(delay, [this] { visit.onResumeOrRotate([this] { toFront(); }); });
}

bool TitleBar::wraps(const TitleSpec& title) const {
    return rows(title) > 1;
}

int TitleBar::rows(const TitleSpec& title) const {
    return app.fuse1.getTextRowsHeight(textSpec(title)).numRows;
}

TextSpec TitleBar::textSpec(const TitleSpec& title) const {
    // Never wider than the room between the buttons, which stand at both ends on every scene.
    const qreal between = mydata._W - 2 * (buttonMargin + buttonSide);
    return {.text = title.text,
            .rect = layout.centred(0, std::min(title.widthShare * mydata._W, between)),
            .font = MyData::font1B,
            .size = title.size,
            .color = mydata.color.navy};
}

} // namespace corvena
