#pragma once

#include "browse/detail/business_records.h"
#include "patterns/page.h"

namespace corvena {

/// Stacks the description, the contact text and the opening hours in the scroll view from `top` down,
/// and lets it grow to hold them.
void showBusinessTexts(const PagePart& page, const ScrollView& scrollView, qreal top,
                       const BusinessRecord& business, const std::vector<AddressRecord>& addresses);

} // namespace corvena
