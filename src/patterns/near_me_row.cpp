/*
 * Builds the near-me row and settles whether distances can be used at all. `prepareForDistances`
 * may turn `gpsOn` off, and `createNearMeButton` reads that flag to choose between switch and
 * prompt, so a list that uses both should prepare first.
 */
#include "patterns/near_me_row.h"

#include "patterns/title_bar.h"

namespace corvena {

void createNearMeButton(const PagePart& page, const NearMeSpec& spec) {
    constexpr qreal endWidth = 60;
    constexpr QColor warning(150, 0, 0);
    MyData& mydata = page.mydata;
    const QRectF row = page.layout.nearMeRow;
    const bool usable = mydata.gpsOn || spec.ignoresLocation;
    // The wide margin keeps the words clear of the icon and the switch at the ends; the prompt
    // stands alone and needs only 8.
    const qreal margin = usable ? endWidth : 8;

    page.controls.label(
        {.name = "nearMe",
         .rect = row.adjusted(-2, 0, 2, 2), // Only the upper border shows.
         .theme = MyData::theme2,
         .caption = "  " + (usable ? MyData::nearMeText : MyData::locationMsg.prompt)[mydata.langID],
         .ink = usable ? QColor(Qt::black) : warning,
         .padding = QMarginsF(margin, 2, margin, 4),
         .fadeIn = 500ms});
    if (!usable)
        return;
    page.controls.toggleSwitch({.name = "switchNearMe",
                                .rect = {row.right() - endWidth - 4, row.top(), endWidth, row.height()},
                                .theme = MyData::theme2,
                                .on = mydata.nearMe,
                                .onTurn = [&mydata, onTurn = spec.onTurn](bool on) {
                                    // Stored before `onTurn` is called, so a list that sorts
                                    // itself anew there reads the new state.
                                    mydata.nearMe = on;
                                    callIfSet(onTurn);
                                }});
    page.controls.shapeButton({.name = "gpsIcon",
                               .rect = {row.left() + 5, row.top(), 45, row.height()},
                               .icon = icon::location,
                               .iconSize = 24});
}

Subscription prepareForDistances(const PagePart& page) {
    // The subscription is empty if location was off on entry. One already begun is still returned
    // when the check below turns `gpsOn` off.
    Subscription listener = page.mydata.gpsOn ? page.app.gps1.listen() : Subscription();
    if (!page.mydata.gpsInfo)
        page.mydata.gpsOn = false;
    return listener;
}

} // namespace corvena
