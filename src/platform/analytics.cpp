/*
 * Keeps the identifiers it is given, logs events and passes them on to the listeners of `logged`.
 */
#include "platform/analytics.h"

#include "platform/log.h"

namespace corvena {

void Analytics::init(const QString& serviceKey) {
    serviceKey_ = serviceKey;
    qCInfo(analyticsLog) << "analytics initialised";
}

void Analytics::logEvent(const QString& name, const QMap<QString, QString>& params) const {
    qCInfo(analyticsLog) << name << params;
    logged.send({name, params});
}

void SocialSdk::init(const QString& appId, Action onInitialised) {
    appId_ = appId;
    // Even without a delay this goes through the timers, so the callback does not run inside init.
    timers_.after(0ms, std::move(onInitialised));
}

void SocialSdk::publishInstall() {
    installPublished_ = true;
    qCInfo(analyticsLog) << "installation reported for social app" << appId_;
}

} // namespace corvena
