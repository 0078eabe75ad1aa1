/*
 * Reads the entries into numbered slots, builds the sliding window and fills it with an icon, a
 * caption and perhaps a star for each entry. Positions count from 1 and decide both the icon and
 * the place, so `slots_` is read at position - 1 throughout. A release on an icon or caption ends
 * in selectItem(), which uses `dragOn_`, set by the window's drag handlers, to tell a tap from a
 * drag.
 */
#include "browse/main_menu/category_grid.h"

#include "browse/main_menu/menu_layout.h"
#include "core/text_rules.h"
#include "patterns/title_bar.h"

#include <array>

namespace corvena {
namespace {

constexpr size_t positions = 20;
constexpr qreal margin = 6;

} // namespace

int gridIconFrame(int position, int provincia) {
    // One icon for each position from 7 to 15, so at() stays in range. On Quilena position 7 gives
    // 120 and 9 gives 123; elsewhere they give 119 and 121.
    constexpr std::array quilenaFrom7{120, 121, 123, 124, 125, 127, 128, 129, 130};
    const bool skips = provincia == island::quilena && position >= 7 && position <= 15;
    return skips ? quilenaFrom7.at(position - 7) : 112 + position;
}

void CategoryGrid::createItemWindow() {
    readMenuChoices();
    handlers_.onDisturbed();
    const auto onDragStart = [this] {
        // A drag that starts within 600 ms of the last one has to stop the earlier timer, which
        // would otherwise clear `dragOn_` in the middle of it.
        dragRest_.cancel();
        dragOn_ = true;
    };
    // The mark outlasts the drag, so that a release reported just after its end doesn't choose an
    // entry.
    const auto onDragEnd = [this] { dragRest_ = visit.after(600ms, [this] { dragOn_ = false; }); };
    dragOn_ = false;
    // Even a grid that fits follows the finger a little, so that a drag is never taken for a tap.
    const QRectF area = MenuLayout(layout).grid;
    window_ = controls.window(
        {.name = "Win1",
         .rect = area,
         .contentWidth = std::max(cell(static_cast<int>(slots_.size())).right() + margin, area.width() + 1),
         .onPress = handlers_.onDisturbed,
         .onDragStart = onDragStart,
         .onDragEnd = onDragEnd});
    visit.after(650ms, [this] { createItems(); });
}

void CategoryGrid::readMenuChoices() {
    // The categories come first, so the extra entries never shift their positions. The cut to 20
    // takes from the end: with 19 categories the beaches get position 20 and the photos are left
    // out.
    slots_ = Catalogue(app.platform.files).categories(mydata.langID, mydata.provincia);
    slots_.emplace_back(
        CatalogueEntry{QString::number(beachesEntryId), MyData::addCategory.beaches[mydata.langID]});
    slots_.emplace_back(
        CatalogueEntry{QString::number(photosEntryId), MyData::addCategory.photos[mydata.langID]});
    slots_.resize(std::min(slots_.size(), positions));
}

void CategoryGrid::createItems() {
    // An empty slot is passed over but keeps its number, so the entries after it keep their places
    // and icons.
    for (int position = 1; position <= std::ssize(slots_); ++position)
        if (slots_[position - 1])
            createItem(position);
}

void CategoryGrid::createItem(int position) {
    const CatalogueEntry& entry = *slots_[position - 1];
    const QString number = QString::number(position);
    const QRectF room = cell(position);
    const bool cramped = room.height() < 100;
    const qreal captionHeight = cramped ? 30 : 38;
    // The icon gets what the caption leaves, up to 66. A cell 90 high is cramped and gives 90 - 30
    // - 3 = 57; one 120 high would leave 79 and gives 66.
    const qreal side = std::min(66.0, room.height() - captionHeight - 3);
    const QRectF tile(room.center().x() - side / 2, room.center().y() - (side + captionHeight) / 2 + 2, side,
                      side);
    const TouchHandlers touch{
        .onPress = handlers_.onDisturbed,
        .onRelease = [this, position](const Touch& ended) { selectItem(position, ended); }};

    controls.shapeButton({.name = number,
                          .rect = tile,
                          .parent = window_.content(),
                          .icon = gridIconFrame(position, mydata.provincia),
                          .iconSize = side,
                          .radius = side * 0.26,
                          .fadeIn = 200ms,
                          .touch = touch});
    // The caption has the same handlers as the icon, so either can be tapped.
    controls.text({.name = "itemLabel_" + number,
                   .rect = {room.left(), tile.bottom(), room.width(), captionHeight},
                   .parent = window_.content(),
                   .caption = shortened(entry.title, {.longerThan = 38, .keep = 38, .ending = " .."}),
                   .padding = QMarginsF(2, cramped ? 2 : 4, 2, 0),
                   .font = MyData::font1B,
                   .fontSize = cramped ? 11 : 13,
                   .atTop = true,
                   .fadeIn = 500ms,
                   .touch = touch});
    // The star sits on the icon's upper right corner, reaching 9 beyond its right edge and 5 above
    // its top.
    if (handlers_.isPromoted(entry.id))
        controls.label({.name = u'0' + number,
                        .rect = {tile.right() - 13, tile.top() - 5, 22, 22},
                        .parent = window_.content(),
                        .icon = icon::star,
                        .iconSize = 17,
                        .fill = mydata.color.navy,
                        .radius = 11});
}

void CategoryGrid::selectItem(int position, const Touch& touch) {
    const CatalogueEntry& entry = *slots_[position - 1];
    // The choice is stored before onChosen() runs, because the handler finds the entry there.
    mydata.choiceID = entry.id;
    mydata.choice1 = entry.title;
    if (!dragOn_ && touch.inside)
        handlers_.onChosen();
}

QRectF CategoryGrid::cell(int position) const {
    const int rows = mydata.screen2 ? 3 : 2;
    const QRectF area = MenuLayout(layout).grid;
    // Half a column peeps in from the edge, which tells that there is more to drag in.
    const qreal columnsInView = std::floor(area.width() / 90) + 0.5;
    // For an area 375 wide, floor(375 / 90) + 0.5 = 4.5 columns are in view, each (375 - 6) / 4.5
    // = 82 wide.
    const QSizeF size((area.width() - margin) / columnsInView, (area.height() - margin) / rows);
    // Positions run down a column before going on to the next. With two rows, position 3 is column
    // 1, row 0.
    const int column = (position - 1) / rows;
    const int row = (position - 1) % rows;
    return {QPointF(margin + column * size.width(), margin + row * size.height()), size};
}

} // namespace corvena
