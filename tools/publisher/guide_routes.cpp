// Beaches, articles and the weather.

#include "publisher/content.h"
#include "publisher/geography.h"
#include "publisher/routes.h"

#include <QJsonObject>

namespace corvena::publisher {

namespace {

// Builds answers from content(), with guideRoutes() pairing each path pattern with its handler.
// Beach and article records identify their fields by position rather than by name, so nulls hold
// the places of fields that carry nothing, and adding or dropping one would shift those behind it.
// An id that finds no beach leads to notFound().
constexpr auto unused = QJsonValue::Null;

/// The same items under the keys "1", "2" and so on.
QJsonObject numbered(const QJsonArray& items) {
    // The growing size supplies the next key, so counting starts at "1". QJsonObject sorts its
    // keys as text, which puts "10" before "2" in the output; order has to be read from the keys.
    QJsonObject object;
    for (const QJsonValue item : items)
        object.insert(QString::number(object.size() + 1), item);
    return object;
}

Response beaches(const Call& call) {
    QJsonArray records;
    for (const Beach& beach : content().beaches) {
        if (beach.area != call.text("mun"))
            continue;
        // Latitude and longitude must land on keys "7" and "8", after three nulls.
        records.append(numbered({looseNumber(beach.id, beach.id), beach.name, beach.text.in(spanish), unused,
                                 unused, unused, looseNumber(beach.position.lat, beach.id),
                                 looseNumber(beach.position.lon, beach.id)}));
    }
    return json(numbered(records));
}

Response olderBeaches(const Call& call) {
    QJsonArray records;
    for (const Beach& beach : content().beaches) {
        if (beach.area == call.text("mun"))
            records.append(QJsonArray{looseNumber(beach.id, beach.id), beach.name, beach.text.in(spanish)});
    }
    return json(records);
}

// The body is the bare number, not JSON. A known beach without photos answers "0".
Response beachPhotoCount(const Call& call) {
    const Beach* beach = withId(content().beaches, call.number("id"));
    return beach ? Response{.body = QByteArray::number(beach->photos)} : notFound();
}

Response beachDetail(const Call& call) {
    const Beach* beach = withId(content().beaches, call.number("id"));
    if (!beach)
        return notFound();
    const int language = call.number("la");
    QJsonArray records;
    // One record inside a list, with nulls at indexes 4 and 6.
    records.append(QJsonArray{beach->id, beach->name, QString("%1 m").arg(beach->metres),
                              beach->facing.in(language), unused, nauticalText(beach->position), unused,
                              beach->text.in(language), beach->areaText.in(language),
                              beach->services.in(language), beach->access.in(language)});
    return json(records);
}

/// Every edition holds the same articles.
Response articles(const Call& call) {
    const int language = call.number("id_idioma");
    QJsonArray records;
    // The size is read before the append, so the first article gets number 1.
    for (const Section& article : content().articles)
        records.append(
            QJsonArray{records.size() + 1, article.heading.in(language), article.text.in(language)});
    return json(records);
}

Response weather(const Call&) {
    return {.contentType = "application/json", .body = contentFile("weather.json")};
}

} // namespace

Routes guideRoutes() {
    return {
        {endpoint("dload_playas1c"), beaches},
        {endpoint("dload_playas1b"), olderBeaches},
        {endpoint("checkIfExistsBeach"), beachPhotoCount},
        {endpoint("dload_playas4"), beachDetail},
        {olderEndpoint("dload_domlar_titulos1"), articles},
        {"data/2\\.5/weather", weather},
    };
}

} // namespace corvena::publisher
