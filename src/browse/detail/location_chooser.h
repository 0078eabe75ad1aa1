#pragma once

#include "browse/detail/business_records.h"
#include "patterns/page.h"

namespace corvena {

/// Asks which of a business's addresses to route to; the main address comes first.
/// A tap closes the list and tells `onChosen` that address's destination, if it has one.
void chooseLocation(const PagePart& page, const std::vector<AddressRecord>& addresses,
                    std::function<void(const std::optional<Destination>&)> onChosen);

} // namespace corvena
