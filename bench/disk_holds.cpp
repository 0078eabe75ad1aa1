#include "core/scene_names.h"
#include "drive/hold_meter.h"
#include "figures.h"
#include "rig.h"
#include "slow_disk.h"

namespace corvena::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto slowSync = 100ms;

void expectSynced(const Driver& driver) {
    if (driver.application.sync.outcome() != Sync::Outcome::Succeeded)
        throw std::runtime_error("the sync did not succeed");
}

/// From the first-run intro's first frame until its sync of a large table is done.
double firstSync(Rig& rig) {
    QFile::remove(rig.dataDir.filePath("documents/kelmor.sqlite"));
    rig.publisher.answer("1dload2.php", largeCatalogueAnswer());
    const auto driver = rig.launch(scene::firstRunIntro, Time::Virtual);
    const HoldMeter meter(HoldMeter::Counting::WorkAndWaits);
    driver->until(scene::firstRunIntro);
    driver->wait(20s);
    expectSynced(*driver);
    return meter.longest().count();
}

/// From the splash scene's first frame, through the update intro, until its sync of a large table is done.
double updateSync(Rig& rig) {
    rig.publisher.setCatalogueVersion(2);
    rig.publisher.answer("1dload2.php", largeCatalogueAnswer());
    const auto driver = rig.launch({}, Time::Virtual);
    const HoldMeter meter(HoldMeter::Counting::WorkAndWaits);
    driver->until(scene::updateIntro);
    driver->wait(20s);
    expectSynced(*driver);
    return meter.longest().count();
}

/// From the start until the destination chooser is up, the making of the app and its window included.
double launch(Rig& rig) {
    const HoldMeter meter(HoldMeter::Counting::WorkAndWaits);
    const auto driver = rig.launch({}, Time::Virtual);
    driver->until(scene::destinationChooser);
    return meter.longest().count();
}

/// From the start, straight into the gallery, until its photos are stored and shown.
double gallery(Rig& rig) {
    const HoldMeter meter(HoldMeter::Counting::WorkAndWaits);
    const auto driver = rig.launch(scene::photoGallery, Time::Virtual);
    driver->wait(20s);
    if (QDir(rig.dataDir.filePath("tmp")).entryList({"corvena_*_M.jpg"}).size() != 15)
        throw std::runtime_error("the gallery did not keep its photos");
    return meter.longest().count();
}

} // namespace

Figures measureDiskHolds() {
    struct Journey {
        QString what;
        double (*hold)(Rig&);
        std::vector<double> plain;
        std::vector<double> slow;
    };
    Journey journeys[]{{"a first sync of 20,000 records", firstSync},
                       {"an update sync", updateSync},
                       {"a launch", launch},
                       {"a gallery visit", gallery}};
    // The longest hold of a run varies; the middle of three runs of each, taken in turns, compares them.
    for (int run = 0; run < 3; ++run) {
        for (Journey& journey : journeys) {
            Rig plainRig;
            journey.plain.push_back(journey.hold(plainRig));
            Rig slowRig;
            const SlowDisk slowDisk(slowSync);
            journey.slow.push_back(journey.hold(slowRig));
        }
    }
    Figures figures;
    for (const Journey& journey : journeys) {
        const double plain = quantile(journey.plain, 0.5);
        const double slow = quantile(journey.slow, 0.5);
        figures.push_back({"longest hold in " + journey.what + ", each sync 100 ms", "ms", slow, plain,
                           "the plain disk", "at most 16 more", slow <= plain + 16});
    }
    return figures;
}

} // namespace corvena::bench
