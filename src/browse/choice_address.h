#pragma once

#include "core/mydata.h"
#include "core/text_rules.h"

namespace corvena {

/// The publisher has an endpoint of its own for each island, and one for both.
struct ByIsland {
    const char* corvena;
    const char* quilena;
    const char* both;

    [[nodiscard]] const char* operator[](int provincia) const {
        return provincia == island::corvena ? corvena : provincia == island::quilena ? quilena : both;
    }
};

/// The request for the chosen subcategory or, where there is none, the chosen category.
[[nodiscard]] inline QString choiceAddress(const MyData& mydata, const ByIsland& bySubcategory,
                                           const ByIsland& byCategory) {
    if (mydata.subCat)
        return mydata.PHPfiles2 + bySubcategory[mydata.provincia] +
               "?id_subcategoria=" + base64(mydata.choice2aID);
    return mydata.PHPfiles2 + byCategory[mydata.provincia] + "?id_categoria=" + base64(mydata.choiceID);
}

} // namespace corvena
