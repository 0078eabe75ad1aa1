#pragma once

#include "core/text_rules.h"

#include <QJsonArray>
#include <QString>

#include <optional>
#include <vector>

namespace corvena {

/// A JSON text fit for a screen, or a number as its decimal text. Anything else is missing.
[[nodiscard]] std::optional<QString> textOf(const QJsonValue& value,
                                            qsizetype longest = server_text::nameLength);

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
    [[nodiscard]] std::optional<QString> text(int position) const { return textOf(fields_.at(position - 1)); }
    [[nodiscard]] QString textOrEmpty(int position) const { return text(position).value_or(QString()); }
    /// A text that may run to paragraphs.
    [[nodiscard]] std::optional<QString> description(int position) const {
        return textOf(fields_.at(position - 1), server_text::descriptionLength);
    }
    /// A web address, which must come whole.
    [[nodiscard]] std::optional<QString> link(int position) const {
        return textOf(fields_.at(position - 1), server_text::linkLength);
    }
    [[nodiscard]] std::optional<double> number(int position) const {
        return numberOf(fields_.at(position - 1));
    }

private:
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
