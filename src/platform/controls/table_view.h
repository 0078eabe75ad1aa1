#pragma once

#include "platform/display/item.h"

#include <QColor>

namespace corvena {

struct TableSpec {
    QRectF rect;
    qreal rowHeight = 60;
    QColor rowColor = Qt::transparent;
    QColor pressedColor = Qt::transparent;
    QColor lineColor = Qt::transparent;
    bool scrolls = true;
    bool showsScrollBar = false;
    /// Draws row `index` (from 0) into `row`, each time the row comes on screen.
    std::function<void(const Item& row, int index)> onRowRender;
    Action onRowPress;
    /// As a tap of an item: a press that went further is no tap.
    std::function<void(const Item& row, int index)> onRowTap;
    /// The list was pulled more than `pullDistance` past its top and has sprung back.
    Action onPull;
    qreal pullDistance = 60;
};

/// A list that holds items only for the rows on screen.
class TableView : public Item {
public:
    TableView() = default;
    explicit TableView(const Item& item) : Item(item) {}

    /// Replaces all rows and draws those on screen afresh, keeping the scroll position.
    void setRowCount(int count) const;
    void scrollToRow(int index) const;
};

/// It starts without rows.
TableView addTableView(const Item& parent, const TableSpec& spec);

} // namespace corvena
