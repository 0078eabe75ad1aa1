#pragma once

#include "browse/business_list.h"
#include "browse/search_field.h"

namespace corvena {

/// The businesses that the server finds for the text in the title bar's field.
class SearchResults : public BusinessList {
public:
    SearchResults(App& app, Visit& visit);

    void didShow();

private:
    void buildList();

    SearchField field_{*this};
};

} // namespace corvena
