#pragma once

#include "shell/older/performance_output.h"

#include <optional>

namespace corvena {

class Sync;

[[nodiscard]] bool isModule(const QString& name);

/// What `--module` can load. Loading a module again in the same run does nothing.
class Modules {
public:
    Modules(Platform& platform, Sync& sync) : platform_(platform), sync_(sync) {}

    void load(const QString& name);

private:
    Platform& platform_;
    Sync& sync_;
    std::optional<PerformanceOutput> overlay_;
    bool infoFilesCopied_ = false;
};

} // namespace corvena
