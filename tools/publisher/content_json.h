/*
 * Loads a content file and turns its lists and coordinate pairs into values, taking whatever is
 * missing as empty or 0.
 */
#pragma once

#include "publisher/content.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

/// What the readers of the content files share.
namespace corvena::publisher {

inline QJsonValue readJson(const QString& name) {
    // Text that can't be parsed gives an empty object.
    return QJsonDocument::fromJson(contentFile(name)).object();
}

template <typename Read>
auto readList(const QJsonValue& array, Read read) {
    // The item type follows from what the reader returns.
    QList<std::invoke_result_t<Read, QJsonValue>> items;
    for (const QJsonValue item : array.toArray())
        items.append(read(item));
    return items;
}

inline Position readPosition(const QJsonValue& pair) {
    return {.lat = pair[0].toDouble(), .lon = pair[1].toDouble()};
}

} // namespace corvena::publisher
