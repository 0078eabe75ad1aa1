#pragma once

#include "browse/business_list.h"

namespace corvena {

/// The businesses of the chosen category or subcategory on the chosen island.
class BusinessListing : public BusinessList {
public:
    BusinessListing(App& app, Visit& visit);

    static void load(App& app);
    void didShow();

private:
    [[nodiscard]] QString checkChoice() const;
    void buildList();
};

} // namespace corvena
