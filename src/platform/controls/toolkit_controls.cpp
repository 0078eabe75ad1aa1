/*
 * Changes controls after they are made, by setting properties of the item behind the handle.
 */
#include "platform/controls/toolkit_controls.h"

#include "platform/controls/theming.h"
#include "platform/display/stage.h"

namespace corvena {

void Control::setCaption(const QString& caption) const {
    set("caption", withLineBreaks(caption));
}

void Control::setIcon(int frame) const {
    if (*this)
        set("icon", iconFor(*this, *theme_, frame));
}

// `shrinks` is off while measuring, so that the height is that of the unshrunk caption. With the
// top at 100, a text 39 tall and no least height, the box ends at 140, or at `bottom` if that is
// less.
void Control::fitBetween(qreal leastHeight, qreal bottom) const {
    set("shrinks", false);
    QRectF box = rect();
    // The spare unit keeps a caption that just fits from shrinking.
    box.setBottom(std::min(box.top() + std::max(get("implicitHeight").toReal() + 1, leastHeight), bottom));
    setRect(box);
    set("shrinks", true);
}

void ProgressBar::setValue(qreal value) const {
    set("value", value);
    if (label_)
        set("caption", label_(value));
}

void ProgressBar::hide() const {
    if (fade_ > 0ms)
        fadeOut(fade_);
    else
        setVisible(false);
}

void List::setRows(Rows rows) const {
    if (!*this)
        return;
    *rows_ = std::move(rows);
    // Drawing reads the shared rows, so they are replaced before the count.
    setRowCount(static_cast<int>(rows_->size()));
}

void Pager::turnTo(int page) const {
    call("turnTo", page - 1);
}

} // namespace corvena
