#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace corvena {

/// How many current promotions each category, or each subcategory, has on an island.
class PromotionCounts {
public:
    PromotionCounts() = default;
    PromotionCounts(const QByteArray& answer, int provincia);

    /// Whether the answer held any record, even one that counts nothing.
    [[nodiscard]] bool hasRecords() const { return hasRecords_; }
    [[nodiscard]] bool isPromoted(const QString& id) const;

private:
    std::map<double, double> counts_;
    bool hasRecords_ = false;
};

} // namespace corvena
