#pragma once

#include "app/application.h"
#include "drive/pilot.h"

#include <QJsonObject>

namespace corvena {

/// Made first, so that the pilot has something to work.
struct DrivenApplication {
    Application application;
};

/// One run of the real app under a pilot, with a record of what it tells the outside.
class Driver : private DrivenApplication, public Pilot {
public:
    Driver(const Options& options, const Settings& settings);

    using DrivenApplication::application;

    void open(const QString& scene);
    void sendLocation(const LocationEvent& event);
    void setConnection(Connection connection);
    void resume();
    void rotate();

    /// These two hold what has happened since they were last emptied.
    std::vector<AnalyticsEvent> events;
    QStringList opened;
    bool exitRequested = false;

private:
    std::vector<Subscription> watches_;
};

/// Carries out one line of the command language and answers with the state after it.
[[nodiscard]] QJsonObject runCommand(Driver& driver, const QString& line);

} // namespace corvena
