#pragma once

#include <QImage>
#include <QString>

/// The stand-in's pictures, painted on demand. The same arguments always give the same picture.
/// Safe on any thread once a QGuiApplication exists.
namespace corvena::publisher::pictures {

/// A square travel-poster scene. `motif` is one of: restaurant, hotel, cafe, shop, boat, hire, nightlife,
/// health, excursion, golf, spa, market, property, museum, beach, landscape. Any other gives a landscape.
[[nodiscard]] QImage photo(const QString& motif, int seed, int side);

/// A business's square emblem with its name.
[[nodiscard]] QImage logo(const QString& name, const QString& motif, int seed, int side);

/// An advert banner, four times as wide as high.
[[nodiscard]] QImage advert(const QString& name, const QString& slogan, const QString& motif, int seed);

/// The icon of a weather code such as "01d" or "10n", on a transparent ground.
[[nodiscard]] QImage weatherIcon(const QString& code);

} // namespace corvena::publisher::pictures
