/*
 * Finds the handler for a request target and offers helpers for reading queries and building
 * answers. respond() splits off the query, cleans the path and tries the route groups in turn; the
 * first pattern that matches the whole path answers, and without one the answer is a 404.
 */
#include "publisher/routes.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <array>

namespace corvena::publisher {

QString Call::plain(const QString& key) const {
    // The first pair with the key wins, and a missing key gives an empty text. Comparing with the
    // "=" included keeps "id" from matching "idx=3", and any later "=", such as Base64 padding,
    // stays in the value.
    for (const QString& pair : query.split('&')) {
        if (pair.startsWith(key + '='))
            return pair.mid(key.size() + 1);
    }
    return {};
}

QString Call::text(const QString& key) const {
    return QString::fromUtf8(QByteArray::fromBase64(plain(key).toLatin1()));
}

Route::Route(const QString& pattern, std::function<Response(const Call&)> handler)
    : pattern(QRegularExpression::anchoredPattern(pattern)), handler(std::move(handler)) {}

Response respond(const QString& target, const Site& site) {
    // The table is built on the first request and shared by all later ones, so handlers must not
    // depend on a particular site.
    static const std::array groups{catalogueRoutes(), businessRoutes(), guideRoutes(), mediaRoutes(),
                                   pageRoutes()};

    // Cleaning resolves "..", and drops doubled and trailing slashes.
    const QString path =
        QDir::cleanPath(QUrl::fromPercentEncoding(target.section('?', 0, 0).toLatin1())).mid(1);
    for (const Routes& routes : groups) {
        for (const Route& route : routes) {
            if (const auto match = route.pattern.match(path); match.hasMatch())
                return route.handler({.site = site, .path = match, .query = target.section('?', 1)});
        }
    }
    return notFound();
}

QString endpoint(const QString& name) {
    // The name becomes part of a regular expression, so special characters in it act as such.
    return "apps/v40/php/" + name + "\\.php";
}

QString olderEndpoint(const QString& name) {
    return "apps/v20/php/" + name + "\\.php";
}

Response notFound() {
    return {.status = 404, .body = "Not found\n"};
}

Response json(const QJsonValue& arrayOrObject) {
    const auto document = arrayOrObject.isArray() ? QJsonDocument(arrayOrObject.toArray())
                                                  : QJsonDocument(arrayOrObject.toObject());
    return {.contentType = "application/json", .body = document.toJson(QJsonDocument::Compact)};
}

QJsonValue looseNumber(double number, int id) {
    return id % 2 == 0 ? QJsonValue(number) : QJsonValue(QString::number(number, 'g', 10));
}

QJsonValue orNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace corvena::publisher
