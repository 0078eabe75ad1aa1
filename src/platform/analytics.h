#pragma once

#include "platform/signals.h"
#include "platform/timers.h"

#include <QMap>
#include <QString>

namespace corvena {

struct AnalyticsEvent {
    QString name;
    QMap<QString, QString> params;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The analytics client. It sends nothing anywhere: events can only be watched, here or in the log.
class Analytics {
public:
    void init(const QString& serviceKey);
    void logEvent(const QString& name, const QMap<QString, QString>& params = {}) const;

    [[nodiscard]] const QString& serviceKey() const { return serviceKey_; }

    Signal<const AnalyticsEvent&> logged;

private:
    QString serviceKey_;
};

/// The social network's SDK, which likewise talks to nobody.
class SocialSdk {
public:
    explicit SocialSdk(Clock& clock) : timers_(clock) {}

    void init(const QString& appId, Action onInitialised);
    void publishInstall();

    [[nodiscard]] bool installPublished() const { return installPublished_; }

private:
    Timers timers_;
    QString appId_;
    bool installPublished_ = false;
};

} // namespace corvena
