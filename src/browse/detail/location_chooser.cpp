/*
 * Puts a title and a list of addresses on the page and waits for a tap. The rows are made in the
 * order of the addresses with none left out, so the index of the tapped row is also that of its
 * address. The tap handler destroys both controls by name and then passes on the destination.
 */
#include "browse/detail/location_chooser.h"

namespace corvena {
namespace {

List::Rows createLocationListData(const PagePart& page, const std::vector<AddressRecord>& addresses) {
    List::Rows rows;
    for (const AddressRecord& address : addresses) {
        // An address without a destination has no position to measure to, so convertDistance gets
        // no distance for it.
        const auto metres =
            address.destination ? page.app.gps1.distanceTo(address.destination->position) : std::nullopt;
        rows.push_back({address.street.value_or(QString()) +
                        (address.town ? ", " + *address.town : QString()) + "\n " +
                        convertDistance(metres, page.mydata.langID)});
    }
    return rows;
}

} // namespace

void chooseLocation(const PagePart& page, const std::vector<AddressRecord>& addresses,
                    std::function<void(const std::optional<Destination>&)> onChosen) {
    constexpr Words question{"¿Dónde te gustaría ir?", "Where would you like to go?",
                             "Wo würdest du gerne hingehen?", "Dove vorresti andare?"};
    constexpr qreal rowHeight = 100;
    Toolkit& controls = page.controls;
    const QRectF title = page.layout.across(page.layout.titleBar.bottom(), 48);
    // Up to three rows are shown in full: three take 3 * 100 + 1 = 301. From four on the height
    // stays at 270, which shows 2.7 rows, and the others are scrolled in.
    const bool scrolls = addresses.size() > 3;
    // The handler keeps its own copy of the addresses, because the tap comes after this function
    // has returned.
    const auto selectItem2 = [&controls, addresses, onChosen = std::move(onChosen)](int index) {
        controls.destroy("locationList");
        controls.destroy("locationsTitle");
        onChosen(addresses[index].destination);
    };

    controls.list({.name = "locationList",
                   .rect = page.layout.across(
                       title.bottom(), scrolls ? 270 : rowHeight * static_cast<qreal>(addresses.size()) + 1),
                   .rows = createLocationListData(page, addresses),
                   .rowHeight = rowHeight,
                   .fontSize = 17,
                   .align = Align::Center,
                   .scrolls = scrolls,
                   .fadeIn = 500ms,
                   .onSelect = selectItem2});
    controls.label({.name = "locationsTitle",
                    .rect = title,
                    .caption = question[page.mydata.langID],
                    .fill = QColor(17, 110, 114),
                    .ink = Qt::white,
                    .font = MyData::font1B,
                    .fontSize = 18,
                    .fadeIn = 1000ms});
}

} // namespace corvena
