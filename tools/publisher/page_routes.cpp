// The web pages, the web map among them.

#include "publisher/content.h"
#include "publisher/geography.h"
#include "publisher/map_drawing.h"
#include "publisher/routes.h"

#include <cmath>

namespace corvena::publisher {

namespace {

/// Markup that is safe to send. Plain text becomes it only by being escaped.
struct Html {
    Html() = default;
    // The implicit conversion lets callers hand a plain QString to fill() and have it escaped on
    // the way in. Quotes of the double kind are escaped and single ones are not, so a template
    // attribute that takes a value needs double quotes.
    Html(const QString& text) : markup(text.toHtmlEscaped()) {}

    // Both sides are markup already, so nothing is escaped a second time.
    Html& operator+=(const Html& more) {
        markup += more.markup;
        return *this;
    }

    QString markup;
};

/// A template file with each {{name}} replaced.
Html fill(const QString& file, const QHash<QString, Html>& values) {
    Html html;
    // Splitting "<p>{{lead}}</p>" gives "<p>" and "lead}}</p>": the first piece is literal, and
    // each later one starts with a name that ends at its first "}}". The template is split before
    // any value goes in, so a "{{" inside a value stays as text. A name missing from `values`
    // leaves nothing behind.
    const QStringList pieces = QString::fromUtf8(contentFile(file)).split("{{");
    html.markup = pieces.first();
    for (const QString& piece : pieces.mid(1))
        html.markup += values.value(piece.section("}}", 0, 0)).markup + piece.section("}}", 1);
    return html;
}

Response page(const Html& html) {
    return {.contentType = "text/html; charset=utf-8", .body = html.markup.toUtf8()};
}

// The order matters: a language's number is its position here plus one, which information() and
// framed() both rely on.
const QStringList languageCodes{"es", "en", "de", "it"};

Html section(const QString& heading, const QString& text, const QString& kind = {}) {
    return fill("section.html", {{"heading", heading}, {"text", text}, {"kind", kind}});
}

// The first picture becomes the hero and the others fill the grid. With no pictures the hero's
// path is empty and so is the grid.
Response framed(const QString& title, const QString& lead, const Html& sections, const QStringList& pictures,
                int language) {
    Html grid;
    for (const QString& path : pictures.mid(1))
        grid += fill("picture.html", {{"path", path}});
    return page(fill("frame.html", {{"language", languageCodes.value(language - 1)},
                                    {"title", title},
                                    {"lead", lead},
                                    {"hero", pictures.value(0)},
                                    {"sections", sections},
                                    {"pictures", grid}}));
}

Response contentPage(const QString& name, int language) {
    const Page source = content().pages.value(name);
    Html sections;
    for (const Section& each : source.sections)
        sections += section(each.heading.in(language), each.text.in(language));
    return framed(source.title.in(language), source.lead.in(language), sections, source.pictures, language);
}

// The handler keeps its own copy of the name, because it lives on in the route table. The page
// itself is looked up anew on each call.
auto englishPage(const QString& name) {
    return [name](const Call&) { return contentPage(name, english); };
}

Response information(const Call& call) {
    // "de" is at index 2 and so gives language 3. Without a language in the path the group is
    // empty, indexOf() returns -1, the sum is 0, and the maximum lifts it to Spanish.
    return contentPage("info", std::max(spanish, static_cast<int>(languageCodes.indexOf(call.part(1))) + 1));
}

Response businessSite(const Call& call) {
    // Digits too long for an int turn into 0 here, and are then looked up like any other id.
    const Business* business = withId(content().businesses, call.part(1).toInt());
    if (!business || !business->hasSite)
        return notFound();

    Html sections;
    if (const auto& offer = business->promotion)
        sections += section(offer->title.in(english), offer->text.in(english), "offer");
    sections += fill("business.html", {{"description", business->description(english)},
                                       {"hours", business->category.summerHours},
                                       {"email", business->email}});
    // The main address comes first, then the further ones in their own order. One without a street
    // shows just its phone, with no separator.
    for (const Address& address : QList{business->address} + business->furtherAddresses)
        sections += section(address.town, address.street.isEmpty() ? address.phone
                                                                   : address.street + " · " + address.phone);
    // Photo files are numbered from 1. A business with id 7 and three photos gets
    // anuncios/7/1_M.jpg as its hero, and 2_M.jpg and 3_M.jpg in the grid.
    QStringList pictures;
    for (int number = 1; number <= business->photos; ++number)
        pictures << QString("anuncios/%1/%2_M.jpg").arg(business->id).arg(number);

    const QString lead = business->category.title.in(english) + " · " + business->address.town;
    Response response = framed(business->name, lead, sections, pictures, english);
    // The path limits the cookie to the business sites, and it lasts one day. A later visit to
    // another site overwrites it, since the name is the same.
    response.setCookie = QString("visited=%1; Path=/sites/; Max-Age=86400").arg(business->id);
    return response;
}

/// "LAT,LON", with any padding of plus signs or blanks.
std::optional<Position> parsePosition(QString text) {
    // "28.5, +-13.9" becomes "28.5,-13.9". The longitude is everything after the first comma, so a
    // third number makes the conversion fail instead of being ignored.
    text.remove('+').remove(' ');
    bool hasLat = false;
    bool hasLon = false;
    const Position position{.lat = text.section(',', 0, 0).toDouble(&hasLat),
                            .lon = text.section(',', 1).toDouble(&hasLon)};
    const bool isValid = hasLat && hasLon && std::abs(position.lat) <= 90 && std::abs(position.lon) <= 180;
    return isValid ? std::optional(position) : std::nullopt;
}

/// The business, beach or town that a visitor would say is there.
QString nameAt(QPointF point) {
    // Five metres, so a position in a link need not equal the stored one to the last digit.
    constexpr double sameSpotKm = 0.005;
    const auto isHere = [&](const std::optional<Position>& position) {
        return position && distance(pointOf(*position), point) < sameSpotKm;
    };
    // The order decides who wins when several share a spot: businesses before beaches, and the
    // nearest town, however far away, when neither matches. An entry without a position never
    // matches.
    for (const Business& business : content().businesses) {
        if (isHere(business.address.position) ||
            std::ranges::any_of(business.furtherAddresses, isHere, &Address::position))
            return business.name;
    }
    for (const Beach& beach : content().beaches) {
        if (isHere(beach.position))
            return beach.name;
    }
    return nearestTown(point).name;
}

// The drawing goes through the escaping of Html like the other values, and Base64 contains no
// character that escaping would change.
Response mapPage(const MapView& view, const QString& title, const QString& lead) {
    return page(
        fill("map.html",
             {{"title", title}, {"lead", lead}, {"drawing", QString::fromLatin1(mapSvg(view).toBase64())}}));
}

Response placeMap(Position position, int zoom) {
    constexpr int wholeIslandZoom = 12;
    const QPointF point = pointOf(position);
    QString title = nameAt(point);
    // Zoomed out to 12 or less, the island's name replaces that of the spot. A point at sea lies
    // in no coast and keeps the name from nameAt().
    for (const Island& island : geography().islands) {
        if (zoom <= wholeIslandZoom && island.coast.containsPoint(point, Qt::OddEvenFill))
            title = island.name;
    }
    return mapPage(viewAround(point, zoom), title, nauticalText(position));
}

Response place(const Call& call) {
    const auto position = parsePosition(call.part(1));
    return position ? placeMap(*position, call.part(2).toInt()) : notFound();
}

// Only the destination is required. If the origin is missing, unreadable or more than 60 km away
// in a straight line, the visitor gets a plain map of the destination instead of an error.
Response directions(const Call& call) {
    constexpr double reachKm = 60;
    constexpr double minutesPerKm = 2;
    const auto origin = parsePosition(call.part(1));
    const auto destination = parsePosition(call.part(2));
    if (!destination)
        return notFound();
    const QPointF goal = pointOf(*destination);
    if (!origin || distance(pointOf(*origin), goal) > reachKm)
        return placeMap(*destination, 16);

    const QPolygonF course = courseBetween(pointOf(*origin), goal);
    MapView view = viewOf(course);
    view.pin = goal;
    view.course = course;
    // Measured along the course, not straight across. For 12.34 km the page says "12.3 km · 25
    // min", as 24.68 minutes are rounded up.
    const double km = length(course);
    return mapPage(view, nameAt(goal),
                   QString("%1 km · %2 min").arg(km, 0, 'f', 1).arg(std::ceil(km * minutesPerKm)));
}

} // namespace

// Patterns are matched against the path that respond() has cleaned. A link "maps/dir//LAT,LON"
// with an empty origin therefore arrives with a single slash, which is why the origin's group is
// optional together with its slash. The empty pattern is the root.
Routes pageRoutes() {
    return {
        {R"(app/(?:(en|de|it)/)?infocorvena_app\.php)", information},
        {R"(sites/(\d+))", businessSite},
        {R"(maps/@(.+),(\d+)z)", place},
        {R"(maps/dir/(?:([^/]*)/)?([^/]+))", directions},
        {R"(apps/v20/php/data/events1\.html)", englishPage("events")},
        {"social/facebook", englishPage("news")},
        {"social/instagram", englishPage("album")},
        {"home", englishPage("studio")},
        {"store/apple|store/android|apps/android/corvena", englishPage("store")},
        {"", englishPage("front")},
    };
}

} // namespace corvena::publisher
