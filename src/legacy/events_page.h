#pragma once

#include "legacy/titled_module.h"

namespace corvena {

/// The publisher's page of events in a web view.
class EventsPage : public TitledModule {
public:
    EventsPage(App& app, Visit& visit);

    void newView();
};

} // namespace corvena
