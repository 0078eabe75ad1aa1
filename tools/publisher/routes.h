#pragma once

#include "publisher/exchange.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <functional>
#include <vector>

namespace corvena::publisher {

/// What answers depend on beside the request and the content.
struct Site {
    QString host;
    int version = 0;
};

/// A request that has found its route.
struct Call {
    Site site;
    QRegularExpressionMatch path;
    QString query;

    /// A group of the route's pattern, counted from 1.
    [[nodiscard]] QString part(int group) const { return path.captured(group); }
    /// A query value as it was sent: a "+" is no blank here, and nothing is unescaped.
    [[nodiscard]] QString plain(const QString& key) const;
    /// A query value that was sent as Base64.
    [[nodiscard]] QString text(const QString& key) const;
    [[nodiscard]] int number(const QString& key) const { return text(key).toInt(); }
};

struct Route {
    /// The pattern has to match the whole path, less its leading slash.
    Route(const QString& pattern, std::function<Response(const Call&)> handler);

    QRegularExpression pattern;
    std::function<Response(const Call&)> handler;
};

using Routes = std::vector<Route>;

[[nodiscard]] Routes catalogueRoutes();
[[nodiscard]] Routes businessRoutes();
[[nodiscard]] Routes guideRoutes();
[[nodiscard]] Routes mediaRoutes();
[[nodiscard]] Routes pageRoutes();

/// The answer to a raw request target when nothing goes wrong.
[[nodiscard]] Response respond(const QString& target, const Site& site);

/// The patterns of an endpoint in the current and in the older folder; `name` comes without ".php".
[[nodiscard]] QString endpoint(const QString& name);
[[nodiscard]] QString olderEndpoint(const QString& name);

[[nodiscard]] Response notFound();
[[nodiscard]] Response json(const QJsonValue& arrayOrObject);

/// Clients must take numbers in either form, so the records of odd ids carry theirs as text.
[[nodiscard]] QJsonValue looseNumber(double number, int id);
/// An empty text travels as null.
[[nodiscard]] QJsonValue orNull(const QString& text);

} // namespace corvena::publisher
