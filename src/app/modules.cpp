#include "app/modules.h"

#include "catalogue/sync.h"

namespace corvena {

bool isModule(const QString& name) {
    return Sync::find(name);
}

void Modules::load(const QString& name) {
    if (const SyncStep* step = Sync::find(name))
        sync_.load(*step);
}

} // namespace corvena
