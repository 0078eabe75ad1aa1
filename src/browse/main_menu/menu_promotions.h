#pragma once

#include "browse/promotion_counts.h"
#include "patterns/page.h"

namespace corvena {

/// The island's promotion counts, and the button that shows while it has any.
class MenuPromotions : public PagePart {
public:
    /// `getAllPromos` is the button's action.
    MenuPromotions(const PagePart& page, Action getAllPromos)
        : PagePart(page), getAllPromos_(std::move(getAllPromos)) {}

    /// Forgets what is known, also an answer still to come, and asks for the current island.
    void checkPromo();
    void removeButton();

    [[nodiscard]] const PromotionCounts& counts() const { return counts_; }

private:
    void createPromoButton();

    Action getAllPromos_;
    PromotionCounts counts_;
    Lifetime latestRequest_;
    Timer buttonStep_;
};

} // namespace corvena
