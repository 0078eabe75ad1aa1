/*
 * Shows the paged photos and keeps their indicators in step with them. A page that comes into view
 * turns its indicator on, and an indicator that is turned on sends the pager to its page; both
 * sides count pages from 1 and meet through `indicatorName`. Photos and indicators sit in separate
 * groups, so either can be changed without the other.
 */
#include "patterns/photo_pager.h"

#include "platform/display/shapes.h"

namespace corvena {
namespace {

QString indicatorName(int page) {
    return "ind" + QString::number(page);
}

} // namespace

void addEmptyPhoto(const PagePart& page, const Item& parent, const QRectF& rect) {
    constexpr int landscapeIcon = 2;
    page.controls.label({.rect = rect,
                         .parent = parent,
                         .icon = landscapeIcon,
                         .iconSize = 84,
                         .fill = QColor(0, 33, 73, 18),
                         .ink = QColor(0, 33, 73, 45)});
}

PhotoPager::PhotoPager(const PagePart& page, const Item& parent, qreal side)
    : PagePart(page), rect_((layout.screen.width() - side) / 2, 6, side, side), pages_(addGroup(parent)),
      indicators_(addGroup(parent)) {
    // Added before any pager, so that it lies beneath the pages.
    addEmptyPhoto(page, pages_, rect_);
}

void PhotoPager::showFotos(std::vector<File> pages) {
    pager_ = controls.pager({.name = "fotoView",
                             .rect = rect_,
                             .parent = pages_,
                             .pages = std::move(pages),
                             .onPageShown = [this](int page) { controls.setOn(indicatorName(page), true); }});
}

void PhotoPager::showIndicators(int count, qreal spacing) {
    constexpr qreal height = 36;
    // The indicators are built only when their number changes; another call with the same count
    // just goes back to the first.
    if (count != indicatorCount_) {
        indicatorCount_ = count;
        // With photos 320 wide, 12 indicators asked to stand 30 apart get (320 - 8) / 12 = 26, and
        // the row starts 156 left of the middle.
        spacing = std::min(spacing, (rect_.width() - 8) / count);
        const qreal left = rect_.center().x() - spacing * count / 2;
        for (int page = 1; page <= count; ++page)
            controls.radioButton(
                {.name = indicatorName(page),
                 .rect = {left + spacing * (page - 1), rect_.bottom() - height, spacing, height},
                 .parent = indicators_,
                 .group = "RadioGroup1",
                 .onTurn = [this, page](bool) { pager_.turnTo(page); }});
    }
    controls.setOn(indicatorName(1), true);
}

void PhotoPager::setCovered(bool covered) {
    // The photos stay visible and only lose their touches, while the indicators disappear.
    pages_.setEnabled(!covered);
    indicators_.setVisible(!covered);
}

} // namespace corvena
