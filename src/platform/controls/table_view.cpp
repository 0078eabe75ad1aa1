/*
 * Spawns a table and turns its row signals into calls with the row's canvas and index. Drawing
 * goes through a wrapper that empties the canvas first, so a row can be drawn again without
 * keeping its old items.
 */
#include "platform/controls/table_view.h"

#include "platform/display/stage.h"

namespace corvena {
namespace {

void onRowSignal(const Item& table, const char* name, const std::function<void(const Item&, int)>& handler) {
    if (handler)
        table.on(name, [handler](const QVariant& value) {
            // A value that holds no QQuickItem gives a null pointer, and the signal is then
            // ignored.
            const Item row(value.value<QQuickItem*>());
            if (row)
                handler(row.part("canvas"), row.get("index").toInt());
        });
}

} // namespace

void TableView::setRowCount(int count) const {
    call("reload", count);
}

void TableView::scrollToRow(int index) const {
    call("scrollToRow", index);
}

TableView addTableView(const Item& parent, const TableSpec& spec) {
    TableView table(spawn(parent, "Table", spec.rect,
                          {{"rowHeight", spec.rowHeight},
                           {"rowColor", spec.rowColor},
                           {"pressedColor", spec.pressedColor},
                           {"lineColor", spec.lineColor},
                           {"interactive", spec.scrolls},
                           {"showsScrollBar", spec.showsScrollBar},
                           {"pullDistance", spec.pullDistance}}));
    onRowSignal(table, "rowWanted", [render = spec.onRowRender](const Item& canvas, int index) {
        // childItems() returns its list by value, so removing children does not disturb the loop.
        for (QQuickItem* earlier : canvas.native()->childItems())
            Item(earlier).remove();
        // onRowRender has to be set: the check in onRowSignal sees only this wrapper, which is
        // never empty.
        render(canvas, index);
    });
    onRowSignal(table, "rowTapped", spec.onRowTap);
    table.on("rowPressed", spec.onRowPress);
    table.on("pulled", spec.onPull);
    return table;
}

} // namespace corvena
