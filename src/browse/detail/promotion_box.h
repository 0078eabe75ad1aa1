#pragma once

#include "browse/detail/business_records.h"
#include "patterns/page.h"

namespace corvena {

/// Lays the promotion's title, text and code over `photos`, a rectangle in `parent`. They let touches pass.
void showPromo(const PagePart& page, const PromotionRecord& promoData, const Item& parent,
               const QRectF& photos);

} // namespace corvena
