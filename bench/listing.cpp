#include "core/photo_cache.h"
#include "core/scene_names.h"
#include "figures.h"
#include "publisher/pictures/pictures.h"
#include "rig.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTimer>

#include <ctime>

namespace corvena::bench {
namespace {

constexpr int few = 50;
constexpr int many = 5000;

QByteArray cafeThumbnail() {
    QBuffer thumbnail;
    publisher::pictures::photo("cafe", 1, 240).save(&thumbnail, "JPEG", 85);
    return thumbnail.data();
}

/// The largest picture that is decoded, which packs into a few kilobytes.
QByteArray largestThumbnail() {
    QImage image(4096, 4096, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QBuffer thumbnail;
    image.save(&thumbnail, "PNG");
    return thumbnail.data();
}

/// Makes every listing hold `count` businesses, all with their thumbnail in the cache.
void stock(Rig& rig, int count, const QByteArray& thumbnail = cafeThumbnail()) {
    QJsonArray records;
    for (int id = 101; id < 101 + count; ++id) {
        records.append(QJsonArray{id, QString("Café número %1").arg(id), "corvena", id % 5 == 0 ? 1 : 0,
                                  35.031 + (id - 101) * 37 % count * 1e-4, -19.962, 9, 0});
        QFile file(rig.dataDir.filePath(QString("documents/%1_1_L.jpg").arg(id)));
        file.open(QIODevice::WriteOnly);
        file.write(thumbnail);
    }
    rig.publisher.answer("3Adload_anuncios", QJsonDocument(records).toJson(QJsonDocument::Compact));
}

/// The time of each frame while the list glides: its step of the flick, its new rows and its drawing.
std::vector<double> flickFrames(int count) {
    Rig rig;
    stock(rig, count);
    const auto driver = rig.launch(scene::businessListing, Time::Virtual);
    driver->application.app.mydata.pixKeep = true;
    driver->wait(5000ms);
    QObject& window = driver->application.platform.display.window();
    int drawn = 0;
    QObject::connect(&dynamic_cast<QQuickWindow&>(window), &QQuickWindow::frameSwapped,
                     [&drawn] { ++drawn; });
    std::vector<double> frames;
    for (int flick = 0; flick < 40; ++flick) {
        const bool down = flick == 0 || flick % 2 == 1; // To and fro, clear of both ends of the short list.
        driver->flick({160, down ? 480.0 : 120.0}, {160, down ? 120.0 : 480.0});
        const QRectF before = driver->screen().images.back().rect;
        for (int frame = 0; frame < 30; ++frame)
            frames.push_back(millisecondsOf([&] {
                driver->wait(16ms);
                QEvent update(QEvent::UpdateRequest);
                window.event(&update);
            }));
        if (drawn != std::ssize(frames) || driver->screen().images.back().rect == before)
            throw std::runtime_error("the list did not glide, or was not drawn");
    }
    return frames;
}

struct Walk {
    double longestHold = 0;
    int framesOnTheWay = 0;
    int framesAtRest = 0;
};

/// From the main menu to a business page, on the wall clock.
Walk walkToABusiness(int count) {
    Rig rig;
    stock(rig, count);
    const auto driver = rig.launch(scene::mainMenu, Time::Real);
    driver->wait(2500ms);

    Walk walk;
    QTimer heartbeat;
    QElapsedTimer sinceBeat;
    heartbeat.callOnTimeout([&] {
        walk.longestHold = std::max(walk.longestHold, static_cast<double>(sinceBeat.nsecsElapsed()) / 1e6);
        sinceBeat.start();
    });
    int frames = 0;
    QObject::connect(&dynamic_cast<QQuickWindow&>(driver->application.platform.display.window()),
                     &QQuickWindow::frameSwapped, &heartbeat, [&] { ++frames; });
    sinceBeat.start();
    heartbeat.start(1ms);

    driver->tapText("Bars");
    driver->until(scene::businessListing);
    driver->wait(5000ms);
    driver->tapAt({160, 130});
    driver->until(scene::businessDetail);
    driver->wait(5000ms);
    heartbeat.stop();

    walk.framesOnTheWay = std::exchange(frames, 0);
    driver->wait(3000ms);
    walk.framesAtRest = frames;
    return walk;
}

/// The longest stretch of the GUI thread's own work while a listing of 30 businesses decodes its
/// thumbnails and is dragged to its end and back, on the wall clock. Its own work, as the decoders share
/// the cores with it, and a busy machine would add their turns to a stretch of wall time.
double longestHoldThroughAListing(const QByteArray& thumbnail) {
    Rig rig;
    stock(rig, 30, thumbnail);
    const auto driver = rig.launch(scene::businessListing, Time::Real);
    driver->until(scene::businessListing);
    const auto threadTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    double longest = 0;
    double lastBeat = threadTime();
    QTimer heartbeat;
    heartbeat.callOnTimeout([&] {
        longest = std::max(longest, threadTime() - lastBeat);
        lastBeat = threadTime();
    });
    heartbeat.start(1ms);
    driver->wait(3000ms);
    for (int drag = 0; drag < 12; ++drag) {
        const bool down = drag < 6;
        driver->drag({160, down ? 400.0 : 150.0}, {160, down ? 150.0 : 400.0});
        driver->wait(1000ms);
    }
    return longest;
}

} // namespace

Figures measureListing() {
    const std::vector<double> fewFrames = flickFrames(few);
    const std::vector<double> manyFrames = flickFrames(many);
    const double usual = quantile(manyFrames, 0.5);
    const double slow = quantile(manyFrames, 0.99);
    const Walk shortWalk = walkToABusiness(few);
    const Walk longWalk = walkToABusiness(many);
    // The longest of a few milliseconds' holds varies from run to run; the middle of three, taken in turns,
    // compares the two.
    std::vector<double> smallHolds;
    std::vector<double> largestHolds;
    for (int run = 0; run < 3; ++run) {
        smallHolds.push_back(longestHoldThroughAListing(cafeThumbnail()));
        largestHolds.push_back(longestHoldThroughAListing(largestThumbnail()));
    }
    const double smallThumbnails = quantile(smallHolds, 0.5);
    const double largestThumbnails = quantile(largestHolds, 0.5);
    return {{"a frame while flicking 5,000 businesses", "ms", usual, quantile(fewFrames, 0.5),
             "50 businesses", "at most 1.2 times", usual <= 1.2 * quantile(fewFrames, 0.5)},
            {"the 99th percentile of those frames", "ms", slow, quantile(fewFrames, 0.99), "50 businesses",
             "within 16 ms", slow <= 16},
            {"longest hold on the way to one of 5,000", "ms", longWalk.longestHold, shortWalk.longestHold,
             "50 businesses", "within 50 ms", longWalk.longestHold <= 50},
            {"frames in 3 s where nothing moves", "frames", static_cast<double>(longWalk.framesAtRest),
             static_cast<double>(longWalk.framesOnTheWay), "the way there", "none",
             longWalk.framesAtRest == 0},
            {"longest hold through 30 rows of 4096 px PNGs", "ms", largestThumbnails, smallThumbnails,
             "240 px thumbnails", "at most 1.2 times", largestThumbnails <= 1.2 * smallThumbnails}};
}

} // namespace corvena::bench
