#pragma once

#include "legacy/diagnostic_module.h"

namespace corvena {

/// Lists the metrics of the display. Any touch leads back.
class DeviceInformation : public DiagnosticModule {
public:
    DeviceInformation(App& app, Visit& visit);

    void newView();

private:
    [[nodiscard]] QString metricsText() const;
};

} // namespace corvena
