/*
 * Builds tables inside a rounded frame and, on top of that, the list of names with markers.
 * `addMarkerList` hands its drawing and tap handlers to `addFramedTable`, which works out the
 * place and colours, and only then sets the row count. The handlers run later than the call that
 * made them, so they own copies of what they use.
 */
#include "patterns/framed_table.h"

#include "platform/display/shapes.h"

namespace corvena {

TableView addFramedTable(const PagePart& page, int rows, TableSpec spec) {
    constexpr qreal margin = 10;
    constexpr qreal frameWidth = 3;
    const auto& colors = page.app.fuse1.tableViewColors;
    spec.rect = page.layout.between(page.layout.titleBar.bottom(), page.layout.nearMeRow.top())
                    .adjusted(margin, margin, -margin, -margin);
    // Three rows of 60 make the table 180 high if there is room for it. An empty list still gets
    // the height of one row, so the frame doesn't collapse.
    spec.rect.setHeight(std::min(spec.rect.height(), std::max(rows, 1) * spec.rowHeight));
    spec.rowColor = colors.rowColor;
    spec.pressedColor = colors.rowColorOver;

    const QRectF frame = spec.rect.adjusted(-frameWidth, -frameWidth, frameWidth, frameWidth);
    const Item group = addGroup(page.visit.layer());
    addShape(group, {.rect = frame, .fill = colors.rowColor, .radius = 9});
    TableView table = addTableView(group, spec);
    // The outline is a second shape, added after the table so that it lies over the edges of the
    // rows; the filled one lies beneath them.
    addShape(group, {.rect = frame, .radius = 9, .outline = colors.lineColor, .outlineWidth = frameWidth});
    return table;
}

qreal addPromotionBadge(const Item& row) {
    constexpr qreal side = 26;
    constexpr qreal margin = 10;
    const QSizeF size = row.rect().size();
    addImage(row,
             {appImage("star.png"), {size.width() - side - margin, (size.height() - side) / 2, side, side}});
    // 26 for the star and 10 for its margin, so a caption beside it has to end 36 earlier.
    return side + margin;
}

void addMarkerList(const PagePart& page, const MarkerListSpec& spec) {
    static constexpr qreal rowHeight = 60;
    static constexpr QRectF marker(6, 10, 40, 40);
    // `spec` is captured by copy because rows are drawn after `addMarkerList` has returned.
    const auto draw = [spec](const Item& row, int index) {
        const MarkerRow& entry = spec.rows[index];
        addImage(row, {appImage("elipse.png"), marker});
        // In a row 300 wide the caption ends at 292, or at 256 beside a badge.
        const qreal right = row.rect().width() - 8 - (entry.promoted ? addPromotionBadge(row) : 0);
        addText(row, {.text = entry.caption,
                      .rect = {QPointF(marker.right() + 2, 4), QPointF(right, rowHeight - 4)},
                      .font = MyData::font1,
                      .size = spec.fontSize,
                      .color = Qt::white,
                      .align = Align::Left});
    };
    const auto choose = [onChoose = spec.onChoose, open = page.opens(spec.nextScene, Effect::CrossFade,
                                                                     500ms)](const Item& row, int index) {
        addImage(row, {appImage("elipseFull.png"), marker});
        // Called without a check, so `onChoose` has to be set. It runs at the tap, ahead of the
        // delayed change of scene.
        onChoose(index);
        open();
    };
    const int count = static_cast<int>(spec.rows.size());
    addFramedTable(page, count, {.rowHeight = rowHeight, .onRowRender = draw, .onRowTap = choose})
        .setRowCount(count);
}

} // namespace corvena
