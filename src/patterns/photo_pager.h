#pragma once

#include "patterns/page.h"

namespace corvena {

/// The square, paged photos at the top of a detail page, with one indicator a page.
class PhotoPager : public PagePart {
public:
    /// It stands at the top of `parent`, which is as wide as the screen.
    PhotoPager(const PagePart& page, const Item& parent, qreal side);

    [[nodiscard]] const QRectF& rect() const { return rect_; }

    /// Builds the pager anew on page 1, with whatever of `pages` is stored by now.
    void showFotos(std::vector<File> pages);
    /// Shows that many indicators, the first one on. A row too long for the photos is spaced closer.
    void showIndicators(int count, qreal spacing);

    /// While something covers the pager, it takes no touches and hides its indicators.
    void setCovered(bool covered);

private:
    QRectF rect_;
    Item pages_;
    Item indicators_;
    Pager pager_;
    int indicatorCount_ = 0;
};

/// Holds the photos' place until they have come, and shows through a page that stays empty.
void addEmptyPhoto(const PagePart& page, const Item& parent, const QRectF& rect);

/// The side of the pager: its share of the content width, and 20 more.
[[nodiscard]] inline qreal pagerSide(const MyData& mydata, qreal widthShare) {
    return widthShare * mydata._W + 20;
}

} // namespace corvena
