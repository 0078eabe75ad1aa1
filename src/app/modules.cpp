/*
 * Loads modules by name, trying the sync steps first and then the overlay and the copier, each of
 * which starts at most once per `Modules`.
 */
#include "app/modules.h"

#include "catalogue/sync.h"
#include "platform/platform.h"
#include "shell/older/copy_info_files.h"

namespace corvena {
namespace {

constexpr auto overlayModule = "fps";
constexpr auto copierModule = "copyInfoFiles";

} // namespace

bool isModule(const QString& name) {
    return name == overlayModule || name == copierModule || Sync::find(name);
}

// An unknown name does nothing here, so callers check it with `isModule` beforehand.
void Modules::load(const QString& name) {
    if (const SyncStep* step = Sync::find(name))
        sync_.load(*step);
    else if (name == overlayModule && !overlay_)
        overlay_.emplace(platform_);
    else if (name == copierModule && !std::exchange(infoFilesCopied_, true))
        platform_.disk.run([&files = platform_.files] { copyInfoFiles(files); });
}

} // namespace corvena
