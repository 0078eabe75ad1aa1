/*
 * Compares the app with a bare window, each running as a process of its own, by the time until its
 * first output and by its resident memory. A probe starts its process and waits for that output
 * while it is constructed, and ends the process when it is destroyed, so the lifetime of the
 * object decides what runs at any moment.
 */
#include "figures.h"
#include "rig.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace corvena::bench {
namespace {

/// One of the two probe programs, running until this object ends.
class Probe {
public:
    Probe(const Rig& rig, const QString& name, const QStringList& arguments) {
        process_.setProcessEnvironment(rig.environment);
        // The clock runs from the start of the process until its first bytes on standard output,
        // which stand for the first frame.
        launchTime = millisecondsOf([&] {
            process_.start(QCoreApplication::applicationDirPath() + "/corvena-bench-" + name, arguments);
            if (!process_.waitForReadyRead())
                throw std::runtime_error("a probe drew no frame");
        });
    }
    ~Probe() {
        // Waiting after the kill makes sure that the process is gone before the next probe is
        // timed.
        process_.kill();
        process_.waitForFinished();
    }

    [[nodiscard]] double memory() const { return residentMiB(QString::number(process_.processId())); }
    [[nodiscard]] bool hasLoadedWebEngine() const {
        // Linux lists here the files mapped into a process, its shared libraries included.
        QFile maps(QString("/proc/%1/maps").arg(process_.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
    }

    double launchTime = 0;

private:
    QProcess process_;
};

} // namespace

Figures measureLaunch() {
    const Rig rig;
    const QStringList arguments{"--data-dir", rig.dataDir.path(), "--location", "35.031,-19.962"};
    std::vector<double> bareTimes;
    std::vector<double> appTimes;
    for (int round = 0; round < 21; ++round) {
        // Each probe is a temporary that dies at the end of its statement, so no two of these
        // launches overlap. With 21 rounds the median is the eleventh of the sorted times.
        bareTimes.push_back(Probe(rig, "bare", {}).launchTime);
        appTimes.push_back(Probe(rig, "app", arguments).launchTime);
    }
    const double bareTime = quantile(bareTimes, 0.5);
    const double appTime = quantile(appTimes, 0.5);

    // These two are named and so keep running until the function returns, as their memory is read
    // only in the return statement.
    const Probe bare(rig, "bare", {});
    const Probe menu(rig, "app", arguments + QStringList{"--scene", "screen_menu1w"});
    QThread::sleep(10); // Until the first advert is up.

    return {{"launch to the splash scene's first frame", "ms", appTime, bareTime, "a bare window",
             "at most 2 times", appTime <= 2 * bareTime},
            {"memory on the finished main menu", "MiB", menu.memory(), bare.memory(), "a bare window",
             "at most 50 more, no web engine",
             menu.memory() <= bare.memory() + 50 && !menu.hasLoadedWebEngine()}};
}

} // namespace corvena::bench
