#pragma once

#include <QSet>
#include <QString>

namespace corvena {

struct App;
class Sync;

[[nodiscard]] bool isModule(const QString& name);

/// What `--module` can load. Loading a module again in the same run does nothing.
class Modules {
public:
    explicit Modules(Sync& sync) : sync_(sync) {}

    void load(const QString& name);

private:
    Sync& sync_;
};

} // namespace corvena
