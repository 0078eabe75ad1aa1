/*
 * Reads an answer into a map from id to count, which isPromoted then searches by number.
 */
#include "browse/promotion_counts.h"

#include "core/mydata.h"
#include "core/record.h"

namespace corvena {

PromotionCounts::PromotionCounts(const QByteArray& answer, int provincia) {
    for (const Record& record : readRecords(answer, std::identity())) {
        hasRecords_ = true;
        // For both islands, a 0 in field 2 makes field 3 count: 0 and 4 give 4, but 2 and 4 give
        // 2.
        const bool takesSecond = provincia == island::both && record.number(2) == 0;
        if (const auto id = record.number(1))
            counts_[*id] = record.number(takesSecond ? 3 : 2).value_or(0);
    }
}

bool PromotionCounts::isPromoted(const QString& id) const {
    const auto number = numberOf(id);
    return number && counts_.contains(*number) && counts_.at(*number) > 0;
}

} // namespace corvena
