#include "rig.h"

#include "core/scene_names.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace corvena::bench {

Rig::Rig() {
    // Has to come before the launch, which reads its settings from this environment.
    environment.insert("CORVENA_PUBLISHER", publisher.root());
    const auto driver = launch(scene::settings, Time::Virtual);
    driver->application.sync.loadLiveSteps();
    driver->settle();
}

std::unique_ptr<Driver> Rig::launch(const QString& scene, Time time) const {
    const Options options{.host = {.dataDir = dataDir.path(),
                                   .language = "en",
                                   .location = LocationEvent{.latitude = 35.0310, .longitude = -19.9620},
                                   .connection = Connection::Wifi,
                                   .time = time},
                          .scene = scene};
    return std::make_unique<Driver>(options, Settings::from(environment));
}

const QByteArray& largeCatalogueAnswer() {
    static const QByteArray body = [] {
        QJsonArray records;
        // The second field cycles through 1 to 4: id 3 gives 4, id 4 gives 1.
        for (int id = 1; id <= 20'000; ++id)
            records.append(QJsonArray{QString::number(id), QString::number(id % 4 + 1),
                                      QString("Subcategoría %1").arg(id)});
        return QJsonDocument(records).toJson(QJsonDocument::Compact);
    }();
    return body;
}

double residentMiB(const QString& process) {
    QFile status("/proc/" + process + "/status");
    status.open(QIODevice::ReadOnly);
    // The kernel reports kB, so 204800 becomes 200. Without a match the captured text is empty and
    // the result is 0.
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

} // namespace corvena::bench
