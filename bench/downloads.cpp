/*
 * Measures what incoming pictures cost the running app, as the longest hold while they arrive and
 * as growth of its peak memory. Two kinds of run, one through the gallery and one through a
 * listing, each build a fresh rig, let the main menu settle and only then start to count. Each
 * kind is run with an easy and a hard load by turns, and the middle results of the two are
 * compared. A run that did not do its work throws, so that it cannot pass for a fast one.
 */
#include "core/scene_names.h"
#include "drive/hold_meter.h"
#include "figures.h"
#include "publisher/largest_photo.h"
#include "publisher/pictures/pictures.h"
#include "rig.h"
#include "support/peak_memory.h"

#include <QBuffer>

namespace corvena::bench {
namespace {

// What one gallery run yields; `middle` picks either field out of several runs through a member
// pointer.
struct Load {
    double longestStall = 0;
    double growthMiB = 0;
};

QByteArray smallPhoto() {
    QBuffer photo;
    publisher::pictures::photo("harbour", 1, 720).save(&photo, "JPEG", 85);
    return photo.data();
}

/// While the gallery of both islands downloads its 30 photos, each `photo`, shows them and turns them.
Load galleryLoad(const QByteArray& photo) {
    Rig rig;
    rig.publisher.answer("galeria/", photo);
    const auto driver = rig.launch(scene::mainMenu, Time::Virtual);
    driver->wait(3s);
    // Chosen before the gallery opens, as the check below counts on 30 photos and not on those of
    // one island.
    driver->application.app.mydata.provincia = island::both;
    // The peak is forgotten only after the menu has settled, so that the memory taken by the
    // launch does not count as growth of the gallery.
    forgetPeak();
    const double peakBefore = peakMiB();
    const HoldMeter meter(HoldMeter::Counting::WorkAndWaits);
    driver->open(scene::photoGallery);
    driver->wait(20s);
    // Photos that failed to arrive would make the stall and the growth look small, so the files
    // are counted before the figures are returned.
    if (QDir(rig.dataDir.filePath("tmp")).entryList({"corvena_*_M.jpg"}).size() != 30)
        throw std::runtime_error("the gallery did not keep its photos");
    return {meter.longest().count(), peakMiB() - peakBefore};
}

/// While a listing downloads its thumbnails into folders that `pictures` fill beyond their bound.
double holdIntoFullFolders(int pictures) {
    Rig rig;
    // Files with holes, used a day ago, which take no room on the disk.
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    // The modification of access times goes up by a second for each picture, which gives the files
    // a clear order of age, `old0` being the oldest. Even the last of 20,000 lies less than six
    // hours after the first and so still in the past.
    for (int picture = 0; picture < pictures; ++picture) {
        QFile old(rig.dataDir.filePath(QString("documents/old%1_1_L.jpg").arg(picture)));
        // The same 272 MiB is shared out whatever the count, about 13.6 MiB each for 20 pictures
        // and 14,260 bytes each for 20,000. Only the number of files differs between the two runs.
        if (!old.open(QIODevice::WriteOnly) || !old.resize((272LL << 20) / pictures) ||
            !old.setFileTime(dayAgo.addSecs(picture), QFileDevice::FileAccessTime))
            throw std::runtime_error("the folders could not be filled");
    }
    const auto driver = rig.launch(scene::mainMenu, Time::Virtual);
    driver->wait(3s);
    MyData& mydata = driver->application.app.mydata;
    mydata.choiceID = "8";
    mydata.choice2 = "Costa Norte";
    const HoldMeter meter(HoldMeter::Counting::WorkAndWaits);
    driver->open(scene::businessListing);
    driver->wait(10s);
    driver->drag({160, 400}, {160, 150});
    driver->wait(5s);
    // If every old file is still there, nothing was cleared away and the hold measured something
    // else.
    if (QDir(rig.dataDir.filePath("documents")).entryList({"old*"}).size() == pictures)
        throw std::runtime_error("no room was made");
    return meter.longest().count();
}

/// Of a figure of loads.
double middle(const std::vector<Load>& loads, double Load::*figure) {
    std::vector<double> figures(loads.size());
    std::ranges::transform(loads, figures.begin(), [figure](const Load& load) { return load.*figure; });
    return quantile(figures, 0.5);
}

} // namespace

Figures measureDownloads() {
    // The longest stall of a run varies; the middle of three runs of each, taken in turns, compares them.
    const QByteArray small = smallPhoto();
    const QByteArray largest = publisher::largestPhoto();
    std::vector<Load> smallLoads;
    std::vector<Load> largeLoads;
    std::vector<double> fewHolds;
    std::vector<double> fullHolds;
    // A slow spell of the machine falls on both sides of a comparison when their runs alternate.
    for (int run = 0; run < 3; ++run) {
        smallLoads.push_back(galleryLoad(small));
        largeLoads.push_back(galleryLoad(largest));
        fewHolds.push_back(holdIntoFullFolders(20));
        fullHolds.push_back(holdIntoFullFolders(20'000));
    }
    const double smallStall = middle(smallLoads, &Load::longestStall);
    const double largeStall = middle(largeLoads, &Load::longestStall);
    const double smallGrowth = middle(smallLoads, &Load::growthMiB);
    const double largeGrowth = middle(largeLoads, &Load::growthMiB);
    const double fewHold = quantile(fewHolds, 0.5);
    const double fullHold = quantile(fullHolds, 0.5);
    return {{"longest stall of a gallery of 8 MiB photos", "ms", largeStall, smallStall, "small photos",
             "at most 1.2 times", largeStall <= 1.2 * smallStall},
            {"peak growth of that gallery", "MiB", largeGrowth, smallGrowth, "small photos",
             "at most 20 more", largeGrowth <= smallGrowth + 20},
            {"longest hold downloading into 20,000 pictures", "ms", fullHold, fewHold, "20 pictures",
             "at most 1.2 times", fullHold <= 1.2 * fewHold}};
}

} // namespace corvena::bench
