#pragma once

#include "catalogue/table_layout.h"
#include "core/mydata.h"

namespace corvena {

/// One endpoint of the publisher server and the table that its answer replaces.
struct SyncStep {
    const char* name;
    QString MyData::*base = &MyData::PHPfiles2;
    const char* endpoint;
    TableLayout table;
    bool resetsProgress = true;
    bool advancesProgress = true;
    bool dumpsAnswer = false;    ///< Into "CommDump.txt".
    bool checksHomePage = false; ///< And offers to end the app when that can't be fetched.
};

/// The steps of the catalogue sync in the order in which they are loaded; the version step is the last.
[[nodiscard]] const std::vector<SyncStep>& liveSteps();

/// The steps of an earlier design of the catalogue, which no live scene loads.
[[nodiscard]] const std::vector<SyncStep>& olderSteps();

} // namespace corvena
