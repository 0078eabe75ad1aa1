/*
 * Holds the map places of the two islands as constant tables, picks the table for a province code
 * and turns a place into a web map address. The returned spans point into static storage, so a
 * caller may keep one without copying the places.
 */
#include "guide/places.h"

#include "core/mydata.h"
#include "core/text_rules.h"

namespace corvena {
namespace {

constexpr MapPlace corvenaPlaces[]{
    {"Puerto Corvena", {35.031, -19.962}, 16},
    {"Casco Antiguo", {35.0335, -19.9655}, 18},
    {"Bahía del Sur", {35.0075, -20.024}, 15},
    {"Santa Iria", {35.064, -20.018}, 16},
    {"Paseo de las Velas", {35.0282, -19.9598}, 17},
    {"Las Salinas", {35.025, -20.095}, 16},
    {"Lanterna", {35.122, -19.945}, 17},
    {"San Telmo del Norte", {35.114, -20.03}, 16},
    {"Valdemora", {35.083, -20.085}, 16},
    {"Costa Norte", {35.113, -19.998}, 15},
    {"Cala d’Alba", {35.069, -19.944}, 17},
    {"Los Almendros", {35.046, -20.056}, 17},
};

constexpr MapPlace quilenaPlaces[]{
    {"Quilena", {34.84, -19.99}, 12},        {"Puerto Sabina", {34.865, -19.985}, 15},
    {"San Amaro", {34.843, -19.992}, 16},    {"Las Dunas", {34.846, -19.95}, 16},
    {"El Faro Viejo", {34.82, -19.957}, 17}, {"Cala Marén", {34.838, -20.03}, 17},
    {"La Higuera", {34.823, -20.0}, 16},
};

} // namespace

std::span<const MapPlace> placesOf(int provincia) {
    if (provincia == island::corvena)
        return corvenaPlaces;
    if (provincia == island::quilena)
        return quilenaPlaces;
    return {};
}

// No slash is put before "maps/", so the service address must bring its own. The zoom follows the
// coordinates with a z behind it, as in ",16z" for Puerto Corvena.
QString mapAddress(const QString& mapService, const MapPlace& place) {
    return mapService + "maps/@" + numberText(place.position.latitude) + u',' +
           numberText(place.position.longitude) + u',' + QString::number(place.zoom) + u'z';
}

} // namespace corvena
