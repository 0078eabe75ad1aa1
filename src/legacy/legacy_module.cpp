/*
 * Translates the effect names of the older scenes for gotoScene and logs the texture memory.
 */
#include "legacy/legacy_module.h"

#include "platform/log.h"

namespace corvena {

void LegacyModule::changeScene(const QString& name, const QString& effect) const {
    // Built on the first call and then shared by all modules. The lookup is case-sensitive, so a
    // name must match exactly to get its effect.
    static const QHash<QString, Effect> effects{{"moveFromLeft", Effect::FromLeft},
                                                {"moveFromRight", Effect::FromRight},
                                                {"moveFromTop", Effect::FromTop},
                                                {"moveFromBottom", Effect::FromBottom}};
    gotoScene(name, effects.value(effect, Effect::None));
}

void LegacyModule::logMemory() const {
    qCInfo(sceneLog) << "texture memory in bytes:" << app.platform.display.textureMemory();
}

} // namespace corvena
