#pragma once

#include "drive/driver.h"
#include "publisher/stand_in.h"

#include <QTemporaryDir>

namespace corvena::bench {

/// A stand-in publisher and a data folder with its catalogue synced.
struct Rig {
    Rig();

    [[nodiscard]] std::unique_ptr<Driver> launch(const QString& scene, Time time) const;

    publisher::StandIn publisher;
    QTemporaryDir dataDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

/// A sync step's answer of 20,000 subcategory names.
[[nodiscard]] const QByteArray& largeCatalogueAnswer();

/// `process` is a process id, or "self".
[[nodiscard]] double residentMiB(const QString& process);

} // namespace corvena::bench
