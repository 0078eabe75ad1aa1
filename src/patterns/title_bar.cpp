#include "patterns/title_bar.h"

#include "core/text_rules.h"

namespace corvena {
namespace {

constexpr qreal buttonSide = 45;
constexpr qreal buttonMargin = 5;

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
    if (title.isLong) {
        // The last line stays level with the buttons, whether or not there is one above it.
        text.rect.moveTop(layout.buttonTop - 3);
        text.rect.setHeight(44);
        text.atBottom = true;
    } else {
        text.rect.setHeight(std::max(28.0, std::ceil(title.size * 1.25)));
        text.rect.moveTop(layout.buttonTop + 31 - text.rect.height() / 2);
    }
    title_.remove();
    title_ = addText(visit.layer(), text);
}

void TitleBar::setNameTitle(const QString& name, qsizetype length, qreal limitOnWideScreen) {
    const bool overLimit =
        static_cast<qreal>(length) > (mydata.screenW ? limitOnWideScreen : 0.7 * mydata._W / 12);
    setTitle({.text = name,
              .size = MyData::fontSize1 - (overLimit ? 4 : 0),
              .isLong = overLimit || wraps({.text = name})});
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
    return app.fuse1.getTextRowsHeight(textSpec(title)).numRows > 1;
}

TextSpec TitleBar::textSpec(const TitleSpec& title) const {
    return {.text = title.text,
            .rect = layout.centred(0, title.widthShare * mydata._W),
            .font = MyData::font1B,
            .size = title.size,
            .color = mydata.color.navy};
}

} // namespace corvena
