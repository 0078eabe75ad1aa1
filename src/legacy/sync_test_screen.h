#pragma once

#include "catalogue/sync.h"
#include "legacy/diagnostic_module.h"

namespace corvena {

struct SyncTestSpec {
    const char* title;
    const char* version;
    bool hasProgressBar = false;
    bool playsSound = false;
    std::vector<int> hiddenButtons;
};

extern const SyncTestSpec introSyncTest;
extern const SyncTestSpec updatesSyncTest;

/// Runs single sync steps by hand, one a button, and shows when the last one asked for has finished.
class SyncTestScreen : public DiagnosticModule {
public:
    SyncTestScreen(App& app, Visit& visit, const SyncTestSpec& spec, Sync& sync);

    void newView();

private:
    void addButtons();
    void runStep(int number, const Control& button);
    [[nodiscard]] QRectF row(int index) const;

    const SyncTestSpec& spec_;
    Sync& sync_;
    Timer watch_;
};

} // namespace corvena
