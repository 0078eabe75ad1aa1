#pragma once

#include "browse/detail/business_records.h"

namespace corvena {

/// The number to call, with "-" for each blank; empty when the business has none.
[[nodiscard]] QString telNumber(const BusinessRecord& business);

/// Encoded so that what the server sent can't add fields to the address.
[[nodiscard]] QString telAddress(const QString& number);
[[nodiscard]] QString mailtoAddress(const QString& email);

/// The main address with its phones, then the further addresses with theirs.
[[nodiscard]] QString createDetailText(const BusinessRecord& business,
                                       const std::vector<AddressRecord>& addresses);

struct OpeningHours {
    QString hours1; ///< Summer.
    QString hours2; ///< Winter.

    bool operator==(const OpeningHours&) const = default;
};

[[nodiscard]] OpeningHours openingHours(const BusinessRecord& business, int langID);

} // namespace corvena
