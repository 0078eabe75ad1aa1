#pragma once

#include "core/text_rules.h"

#include <QJsonArray>
#include <QString>

#include <optional>
#include <vector>

namespace corvena {

/// A JSON text exactly as it came, or a number as its decimal text. Anything else is missing.
[[nodiscard]] std::optional<QString> exactTextOf(const QJsonValue& value);

/// The same, fit to be shown in `box`.
[[nodiscard]] std::optional<QString> textOf(const QJsonValue& value, TextBox box = TextBox::Lines);

/// A JSON number, or a text that reads as a finite one. Anything else is missing.
[[nodiscard]] std::optional<double> numberOf(const QJsonValue& value);

/// One row of a publisher answer: a JSON array read by position, the first being 1. It has one position at
/// least.
class Record {
public:
    explicit Record(QJsonArray fields) : fields_(std::move(fields)) {}

    [[nodiscard]] bool has(int position) const {
        return position <= fields_.size() && !fields_.at(position - 1).isNull();
    }
    /// As it came: for what is stored, or sent back, rather than shown.
    [[nodiscard]] std::optional<QString> exact(int position) const { return exactTextOf(at(position)); }
    [[nodiscard]] QString exactOrEmpty(int position) const { return exact(position).value_or(QString()); }
    /// Fit to be shown in `box`.
    [[nodiscard]] std::optional<QString> text(int position, TextBox box = TextBox::Lines) const {
        return textOf(at(position), box);
    }
    [[nodiscard]] QString textOrEmpty(int position, TextBox box = TextBox::Lines) const {
        return text(position, box).value_or(QString());
    }
    /// A web address, which is whole or none: one too long to open is an empty text.
    [[nodiscard]] std::optional<QString> link(int position) const;
    [[nodiscard]] std::optional<double> number(int position) const { return numberOf(at(position)); }

private:
    [[nodiscard]] QJsonValue at(int position) const { return fields_.at(position - 1); }

    QJsonArray fields_;
};

/// The records of a JSON array, skipping elements that are none, empty arrays included. An empty object holds
/// none as well.
/// Any other body gives nothing.
[[nodiscard]] std::optional<std::vector<Record>> parseRecords(const QByteArray& body);

/// Turns each record of an answer into a typed one. A malformed answer counts as one without records.
template <class Read>
[[nodiscard]] auto readRecords(const QByteArray& body, Read read) {
    std::vector<std::decay_t<std::invoke_result_t<Read, const Record&>>> typed;
    if (const auto records = parseRecords(body)) {
        typed.reserve(records->size());
        for (const Record& record : *records)
            typed.push_back(read(record));
    }
    return typed;
}

/// The answer to a photo count request: 0 unless it is a whole number, and at most 100.
[[nodiscard]] int readPhotoCount(const QByteArray& body);

} // namespace corvena
