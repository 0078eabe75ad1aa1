/*
 * Keeps the places in the order they were given and builds separate rows that refer to them by
 * index, so sorting moves neither a place nor its distance. The table's callbacks go from a row
 * number through rows_ to the place. After setPlaces the rows have to be built again before the
 * table uses them, because old indexes would point into the new vector.
 */
#include "patterns/place_list.h"

#include "patterns/framed_table.h"

#include <algorithm>

namespace corvena {
namespace {

constexpr qreal rowHeight = 100;
// In kilometres and for sorting only: a place without a distance comes after one at 999 and before
// one at 1001.
constexpr double sortsWithoutDistanceAs = 1000;

} // namespace

void PlaceList::setPlaces(std::vector<Place> places) {
    places_ = std::move(places);
    // One empty slot for each place, because calculateDistances overwrites slots without adding
    // any and returns early while location is off.
    kilometres_.assign(places_.size(), std::nullopt);
    calculateDistances();
}

void PlaceList::calculateDistances() {
    if (!mydata.gpsOn)
        return;
    std::ranges::transform(places_, kilometres_.begin(), [this](const Place& place) {
        const auto metres = app.gps1.distanceTo(positionOf(place.lat, place.lon));
        return metres ? std::optional(listKilometres(*metres)) : std::nullopt;
    });
}

void PlaceList::loadThumbnails(ListLoader& loader) const {
    loader.loadThumbnails(count(),
                          [this](int index) { return Thumbnail{spec_.thumbnail(app, places_[index].id)}; });
}

void PlaceList::createListData() {
    rows_.clear();
    for (size_t place = 0; place < places_.size(); ++place)
        rows_.push_back({place, mydata.gpsOn ? kilometres_[place] : std::nullopt});
    if (mydata.nearMe)
        std::ranges::stable_sort(
            rows_, {}, [](const Row& row) { return row.kilometres.value_or(sortsWithoutDistanceAs); });
}

void PlaceList::createMenu() {
    createListData();
    // The callbacks hold `this`, so the list has to outlive the table and stay at its address.
    table_ = addFramedTable(
        *this, count(),
        {.rowHeight = rowHeight,
         .lineColor = app.fuse1.tableViewColors.lineColor,
         .onRowRender = [this](const Item& canvas, int index) { onRowRender(canvas, rows_[index]); },
         .onRowPress = spec_.onRowPress,
         .onRowTap = [this](const Item&, int index) { choose(index); },
         .onPull = spec_.reloadsOnPull ? Action([this] { reloadTable(); }) : Action()});
}

void PlaceList::onRowRender(const Item& canvas, const Row& row) const {
    constexpr QRectF picture(12, 15, 70, 70);
    constexpr qreal left = picture.right() + 12;
    const Place& place = places_[row.place];
    // left is 12 + 70 + 12 = 94, so a canvas 320 wide leaves 218 for the text, less what
    // addPromotionBadge returns.
    const qreal width = canvas.rect().width() - left - 8 -
                        (place.promoted && spec_.showsBadges ? addPromotionBadge(canvas) : 0);

    addImage(canvas, {spec_.thumbnail(app, place.id).file, picture, photo_cache::placeholder(app), 8});
    addText(canvas, {place.name, {left, 13, width, 47}, MyData::font1B, 18, Qt::white, Align::Left});
    addText(canvas, {spec_.distanceLine(row.kilometres),
                     {left, 61, width, 24},
                     MyData::font1I,
                     18,
                     mydata.color.pale,
                     Align::Left});
}

void PlaceList::choose(int index) {
    const Place& place = places_[rows_[index].place];
    // The row number counts from 0 in the order shown, and what is handed over counts from 1: the
    // top row gives 1.
    mydata.changeItem = index + 1;
    mydata.choice2ID = QString::number(index + 1);
    mydata.choice3ID = place.id;
    mydata.nextTitle = mydata.choice3 = place.name;
    mydata.lat = place.lat;
    mydata.lon = place.lon;
    spec_.onChosen(place);
}

} // namespace corvena
