/*
 * Turns raw answers about a business into typed records. Fields are read by position, and a
 * missing one becomes an empty optional, an empty text or a default, so a short record can still
 * be used. The main address and the further ones pass the same test before they count as
 * destinations: a position must exist and its acc must lie above gpsAccLimit.
 */
#include "browse/detail/business_records.h"

#include "core/gps1.h"
#include "core/record.h"

#include <algorithm>

namespace corvena {
namespace {

constexpr size_t mostAddresses = 12;

template <class Read>
auto readFirst(const QByteArray& answer, Read read) {
    // The identity keeps the records as they are, so that only the first is converted. An answer
    // without records gives nullopt.
    const auto records = readRecords(answer, std::identity());
    return records.empty() ? std::nullopt : std::optional(read(records.front()));
}

/// Red, green and blue from 0 to 255, starting at position `first`.
QColor colorAt(const Record& record, int first, const QColor& whenMissing) {
    // One missing part replaces the whole colour. Values out of range are clamped and then
    // rounded: 300, -5 and 127.6 become 255, 0 and 128.
    std::array<int, 3> parts{};
    for (int& part : parts) {
        const auto value = record.number(first++);
        if (!value)
            return whenMissing;
        part = qRound(std::clamp(*value, 0.0, 255.0));
    }
    return {parts[0], parts[1], parts[2]};
}

int fontSizeAt(const Record& record, int position) {
    // A missing size gives 20, and 100 is cut to 72.
    return qRound(std::clamp(record.number(position).value_or(20), 6.0, 72.0));
}

AddressRecord readAddress(const Record& record) {
    AddressRecord address{record.text(1, TextBox::Field), record.text(2, TextBox::Field),
                          record.textOrEmpty(3, TextBox::Field), record.textOrEmpty(4, TextBox::Field)};
    // A missing field 11 does not compare as above the limit, so the address then stays without a
    // destination. The destination's text keeps the numbers as they were sent.
    const auto position = positionOf(record.number(9), record.number(10));
    if (position && record.number(11) > MyData::gpsAccLimit)
        address.destination = {*position, {record.textOrEmpty(9), record.textOrEmpty(10)}};
    return address;
}

} // namespace

std::optional<BusinessRecord> readBusiness(const QByteArray& answer) {
    return readFirst(answer, [](const Record& record) {
        return BusinessRecord{.name = record.text(1),
                              .phone = record.text(2, TextBox::Field),
                              .secondPhone = record.textOrEmpty(3, TextBox::Field),
                              .email = record.textOrEmpty(4, TextBox::Field),
                              .web = record.link(5).value_or(QString()),
                              .summerHours = record.text(6, TextBox::Field),
                              .winterHours = record.text(7, TextBox::Field),
                              .street = record.text(8, TextBox::Field),
                              .town = record.text(9, TextBox::Field),
                              .fax = record.textOrEmpty(10, TextBox::Field),
                              .description = record.text(11, TextBox::Field),
                              .hasPromotion = record.number(12) > 0,
                              .mobiles = {record.text(16, TextBox::Field), record.text(17, TextBox::Field),
                                          record.text(18, TextBox::Field)}};
    });
}

std::optional<PromotionRecord> readPromotion(const QByteArray& answer) {
    return readFirst(answer, [](const Record& record) {
        // Each colour takes three positions in a row: the title 2 to 4, the text 6 to 8 and the
        // background 10 to 12.
        QColor background = colorAt(record, 10, MyData::Palette().navy);
        // Field 13 is a percentage: 75 gives an alpha of 0.75, and a missing value gives full
        // opacity.
        background.setAlphaF(
            static_cast<float>(std::clamp(record.number(13).value_or(100), 0.0, 100.0) / 100));
        return PromotionRecord{.titulo = record.text(1),
                               .tituloColor = colorAt(record, 2, Qt::white),
                               .tituloFS = fontSizeAt(record, 15),
                               .texto1 = record.text(5, TextBox::Field),
                               .texto1Color = colorAt(record, 6, Qt::white),
                               .texto1FS = fontSizeAt(record, 16),
                               .code = record.textOrEmpty(9),
                               .fondo1 = background,
                               .foto1 = record.textOrEmpty(14)};
    });
}

std::vector<AddressRecord> readAddresses(const QByteArray& answer) {
    std::vector<AddressRecord> addresses = readRecords(answer, readAddress);
    // The minimum keeps resize() from adding empty addresses: 15 become 12, but 3 stay 3.
    addresses.resize(std::min(addresses.size(), mostAddresses));
    return addresses;
}

std::optional<Destination> mainDestination(const MyData& mydata) {
    const auto position = positionOf(mydata.lat, mydata.lon);
    // Written as a negation so that an acc that cannot be compared, such as NaN, is refused too.
    if (!position || !(mydata.acc > MyData::gpsAccLimit))
        return std::nullopt;
    return Destination{*position, positionText(*position)};
}

} // namespace corvena
