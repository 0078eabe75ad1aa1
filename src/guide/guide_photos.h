#pragma once

#include "patterns/photo_pager.h"

namespace corvena {

/// The side of the pager in a beach's page and in the gallery.
[[nodiscard]] inline qreal guidePagerSide(const MyData& mydata) {
    return pagerSide(mydata, mydata.isTablet ? 0.72 : 0.9);
}

/// The bar that both show while their photos load, centred on `y`.
inline ProgressBar addPhotoProgress(const PagePart& page, qreal y) {
    return page.controls.progressBar({.name = "progBar",
                                      .rect = page.layout.centred(y - 5, 180),
                                      .theme = MyData::theme2,
                                      .value = 0.1,
                                      .color = page.mydata.color.navy,
                                      .fade = 1000ms});
}

} // namespace corvena
