#pragma once

#include "core/distance.h"
#include "core/mydata.h"

#include <array>
#include <vector>

namespace corvena {

struct BusinessRecord {
    std::optional<QString> name;
    std::optional<QString> phone;
    QString secondPhone;
    QString email;
    QString web; ///< Without its scheme.
    std::optional<QString> summerHours;
    std::optional<QString> winterHours;
    std::optional<QString> street;
    std::optional<QString> town;
    QString fax;
    std::optional<QString> description;
    bool hasPromotion = false;
    std::array<std::optional<QString>, 3> mobiles;
};

/// A position precise enough to measure and route to.
struct Destination {
    Position position;
    PositionText text;
};

/// One of a business's further addresses.
struct AddressRecord {
    std::optional<QString> street;
    std::optional<QString> town;
    QString phone;
    QString fax;
    std::optional<Destination> destination;
};

struct PromotionRecord {
    std::optional<QString> titulo;
    QColor tituloColor;
    int tituloFS;
    std::optional<QString> texto1;
    QColor texto1Color;
    int texto1FS;
    QString code;
    QColor fondo1; ///< With the opacity that it has behind the text.
    QString foto1; ///< Holds the letter of each size in which there is a picture.
};

/// Of these two answers only the first record counts, and of the addresses the first twelve.
[[nodiscard]] std::optional<BusinessRecord> readBusiness(const QByteArray& answer);
[[nodiscard]] std::optional<PromotionRecord> readPromotion(const QByteArray& answer);
[[nodiscard]] std::vector<AddressRecord> readAddresses(const QByteArray& answer);

/// The main address's position, as the scene that opened the business page handed it over.
[[nodiscard]] std::optional<Destination> mainDestination(const MyData& mydata);

} // namespace corvena
