/*
 * Computes distances in metres and turns them into kilometre texts. The rounding to two decimals
 * sits in one helper, so the number that a list sorts by and the text of the location chooser
 * agree.
 */
#include "core/distance.h"

#include "core/text_rules.h"
#include "core/words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace corvena {
namespace {

// Rounds to whole metres and then to two decimals: 2499.6 becomes 2500, then 2.5, then "2.50".
// `to_chars` ignores the locale, so the decimal sign is a point, which `listKilometres` and
// `inKilometres` count on.
QString twoDecimalKilometres(double metres) {
    std::array<char, 32> digits{};
    const auto written =
        std::to_chars(digits.begin(), digits.end(), std::round(metres) / 1000, std::chars_format::fixed, 2);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}

QString inKilometres(QString number, int langID) {
    return (langID == language::english ? number : number.replace(u'.', u',')) + " km";
}

} // namespace

double sphericalDistanceBetween(Position from, Position to) {
    constexpr double earthRadius = 6'371'000;
    const auto radians = [](double degrees) { return degrees / 180 * std::numbers::pi; };
    const auto haversine = [](double angle) { return std::pow(std::sin(angle / 2), 2); };
    const double fromLatitude = radians(from.latitude);
    const double toLatitude = radians(to.latitude);
    // Rounding, or a latitude beyond the poles, could take this just outside what a root can be taken of.
    const double a = std::clamp(haversine(toLatitude - fromLatitude) +
                                    std::cos(fromLatitude) * std::cos(toLatitude) *
                                        haversine(radians(to.longitude) - radians(from.longitude)),
                                0.0, 1.0);
    // Points on opposite sides of the globe give a = 1 and half its girth, about 20,015 km.
    return earthRadius * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// Goes through the text so that the value has just the decimals shown: 1234 metres give 1.23.
double listKilometres(double metres) {
    return twoDecimalKilometres(metres).toDouble();
}

QString distanceText(double kilometres, int langID) {
    return inKilometres(numberText(kilometres), langID);
}

QString convertDistance(std::optional<double> metres, int langID) {
    constexpr Words prefix{"a ", "at ", "bei ", "a "};
    return metres ? prefix[langID] + inKilometres(twoDecimalKilometres(*metres), langID) : "unknown distance";
}

} // namespace corvena
