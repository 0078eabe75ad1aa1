#pragma once

#include "platform/analytics.h"

#include <QDebug>
#include <QRectF>

#include <gmock/gmock.h>

// Readable values in failure messages. GoogleTest finds these by argument-dependent look-up.

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << QDebug::toString(rect).toStdString();
}

QT_END_NAMESPACE

namespace corvena {

inline void PrintTo(const AnalyticsEvent& event, std::ostream* out) {
    *out << (event.name + QDebug::toString(event.params)).toStdString();
}

MATCHER_P(Has, part, "contains " + testing::PrintToString(QString(part))) {
    return arg.contains(QString(part));
}

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

} // namespace corvena
