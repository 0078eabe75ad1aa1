/*
 * Measures how the app copes with pictures that are large or costly to decode, and how its decoder
 * compares with libjpeg and libpng used alone. The screen runs use a bare platform on the wall
 * clock, the decode runs call the decoder directly, and the memory runs drive the whole app
 * through a listing. Each result is set against a plainer case measured in the same process, and
 * the limits are ratios for times and a fixed margin for memory.
 */
#include "core/scene_names.h"
#include "figures.h"
#include "photos.h"
#include "platform/display/picture.h"
#include "platform/pictures/picture_decoder.h"
#include "platform/visit.h"
#include "rig.h"
#include "support/library_reads.h"
#include "support/peak_memory.h"
#include "support/picture_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

namespace corvena::bench {
namespace {

constexpr int runs = 5;

/// The platform alone on the wall clock, with pictures in its documents.
struct Screen {
    // The order of the members matters: the platform needs the folder's path and the visit needs
    // the platform. They are destroyed in reverse, so the folder is removed last.
    QTemporaryDir dataDir;
    Platform platform{{.dataDir = dataDir.path(), .pixels = {720, 1280}, .time = Time::Real, .driven = true},
                      {.content = {320, 480}}};
    Visit visit{platform, platform.display.sceneLayer()};

    // Stores the bytes under `name` and returns the file that an image on this screen can then
    // refer to.
    File keep(const QString& name, const QByteArray& picture) const {
        const File file = File::document(name);
        platform.files.write(file, picture);
        return file;
    }
};

void awaitDrawing(const Item& image) {
    // The item counts as drawn once it names a file. Events have to be processed in between, as
    // this thread would otherwise block its own event loop. Nothing else ends the wait, so it
    // suits only pictures that do get drawn.
    while (drawnFileName(image).isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

/// From asking for a thumbnail until it shows, after `large` pictures that filled the screen have left it.
double thumbnailShowsAfter(const QByteArray& thumbnail, const QByteArray& large, int pictures) {
    Screen screen;
    const File small = screen.keep("small.jpg", thumbnail);
    // The items are kept so that all the large pictures are on the layer together before any is
    // removed.
    std::vector<Item> left;
    left.reserve(static_cast<size_t>(pictures));
    for (int each = 0; each < pictures; ++each)
        left.push_back(addImage(screen.visit.layer(),
                                {screen.keep(QString("large%1.jpg").arg(each), large), {0, 0, 320, 480}}));
    // Gives the platform a turn with the large pictures; without it they would be gone before a
    // single event was processed.
    QCoreApplication::processEvents();
    for (const Item& each : left)
        each.remove();
    // The large pictures are removed but not waited for, so whatever work they still cause falls
    // into this time. With `pictures` at 0 both loops do nothing and the same code yields the
    // baseline.
    return millisecondsOf([&] { awaitDrawing(addImage(screen.visit.layer(), {small, {10, 10, 70, 70}})); });
}

/// Judging the file and decoding it at a thumbnail's size, the middle of a few runs.
double thumbnailDecode(const QByteArray& file) {
    std::vector<double> times;
    times.reserve(runs);
    for (int run = 0; run < runs; ++run)
        times.push_back(millisecondsOf([&] {
            // A file that is turned down here is not decoded, and its time is that of the judging
            // alone.
            if (const auto shape = judgePicture(file))
                (void)decodedImage(decodePicture(file, *shape, {240, 240}));
        }));
    return quantile(times, 0.5);
}

/// The most that the app holds while a listing of 30 businesses shows these thumbnails and is dragged
/// to its end and back.
double peakThroughAListing(const std::function<QByteArray(int id)>& thumbnail) {
    Rig rig;
    QJsonArray records;
    // Ids 101 to 130 make the 30 businesses. Each thumbnail is written under its id before the app
    // is launched, and the caller can choose a different picture for each id.
    for (int id = 101; id < 131; ++id) {
        records.append(QJsonArray{id, QString("Café número %1").arg(id), "corvena", 0, 35.031 + id * 1e-4,
                                  -19.962, 9, 0});
        QFile file(rig.dataDir.filePath(QString("documents/%1_1_L.jpg").arg(id)));
        file.open(QIODevice::WriteOnly);
        file.write(thumbnail(id));
    }
    rig.publisher.answer("3Adload_anuncios", QJsonDocument(records).toJson(QJsonDocument::Compact));
    const auto driver = rig.launch(scene::businessListing, Time::Virtual);
    driver->application.app.mydata.pixKeep = true;
    driver->wait(3000ms);
    // Forgotten after the listing has had three seconds, so the result is the growth during the
    // drags and leaves out the launch.
    forgetPeak();
    const double before = peakMiB();
    // Six drags of 250 upwards, then six downwards, so that the rows that left come back.
    for (int drag = 0; drag < 12; ++drag) {
        driver->drag({160, drag < 6 ? 400.0 : 150.0}, {160, drag < 6 ? 150.0 : 400.0});
        driver->wait(1000ms);
    }
    return peakMiB() - before;
}

/// The middle of a few runs of each of two decodes, taken in turn so that both see the same machine.
std::pair<double, double> inTurn(int runs, const std::function<void()>& decode,
                                 const std::function<void()>& anchor) {
    // `runs` is the parameter here and hides the constant of that name.
    std::vector<double> decodes;
    std::vector<double> anchors;
    for (int run = 0; run < runs; ++run) {
        // Each goes first in every other run, so that neither always finds the other's memory in the caches.
        if (run % 2 == 0)
            decodes.push_back(millisecondsOf(decode));
        // The anchor always stands between the two places for the decode: run 0 times decode then
        // anchor, run 1 anchor then decode.
        anchors.push_back(millisecondsOf(anchor));
        if (run % 2 == 1)
            decodes.push_back(millisecondsOf(decode));
    }
    return {quantile(decodes, 0.5), quantile(anchors, 0.5)};
}

// Used for both the verdict and the wording of the target, so the two cannot drift apart.
constexpr double libraryPace = 1.1;

// Times the app's decoder against `anchor`, which does the same job with the library alone.
Figure besideTheLibrary(const QString& what, const QByteArray& file, QSize wanted, const QString& anchorIs,
                        const std::function<QImage()>& anchor) {
    const auto shape = judgePicture(file);
    // The size that the decoder will really deliver for the wanted one, which is also what the
    // check below expects.
    const QSize to = decodedSize(shape->size, wanted);
    const auto [decode, library] = inTurn(
        15,
        [&] {
            // A decode that fails could be quick and look like a win, so a wrong size ends the
            // program. The comparison lies within the timed part but is tiny beside a decode.
            if (decodedImage(decodePicture(file, *shape, to)).size() != to)
                qFatal("The decoder drew no picture of %s.", qPrintable(what));
        },
        [&] { (void)anchor(); });
    return {what,
            "ms",
            decode,
            library,
            anchorIs,
            QString("at most %1 times").arg(libraryPace),
            decode <= libraryPace * library};
}

} // namespace

Figures measureLibraryPace() {
    Figures figures;
    // Each source size is paired with the sizes it is drawn at, which makes four JPEG figures; the
    // palette PNG below adds a fifth.
    const std::pair<QSize, std::vector<QSize>> jpegs[] = {
        {{2048, 1536}, {{160, 120}, {480, 360}, {1080, 810}}}, {{4096, 4096}, {{1080, 1080}}}};
    for (const auto& [size, wanted] : jpegs) {
        const QImage photo = photoLike(size);
        // The photo is const, so `scanLine` returns the existing pixels and never detaches a copy,
        // which matters in a function called for each pixel.
        const QByteArray file = jpegFile(
            size, {}, [&](int x, int y) { return reinterpret_cast<const QRgb*>(photo.scanLine(y))[x]; });
        for (const QSize each : wanted) {
            // The library gets the smallest scale that still covers the wanted size, so it does no
            // needless work: 1080 out of 4096 needs 3/8, as 2/8 gives only 1024.
            const int eighths = eighthsReaching(size, each);
            figures.push_back(
                besideTheLibrary(QString("a %1 px photo drawn at %2 px").arg(size.width()).arg(each.width()),
                                 file, each, QString("libjpeg alone at %1/8").arg(eighths),
                                 [&] { return libjpegPicture(file, eighths); }));
        }
    }
    // Colour type 3 is PNG's palette type, the one that the anchor reads.
    const QByteArray palette = pngFile(pictureBudget, {.colourType = 3});
    figures.push_back(besideTheLibrary("a 4096 px palette PNG at its own size", palette, pictureBudget,
                                       "libpng's indices through a table",
                                       [&] { return libpngPaletteThroughTable(palette); }));
    return figures;
}

Figures measurePictures() {
    const QByteArray thumbnail = jpegFile({240, 240});
    const QByteArray largeJpeg = jpegFile(pictureBudget, {.progressive = true});
    std::vector<double> afterLarge;
    std::vector<double> alone;
    // With and without the large pictures by turns, so that both meet the same state of the
    // machine.
    for (int run = 0; run < runs; ++run) {
        afterLarge.push_back(thumbnailShowsAfter(thumbnail, largeJpeg, 3));
        alone.push_back(thumbnailShowsAfter(thumbnail, largeJpeg, 0));
    }
    const double afterLargeTime = quantile(afterLarge, 0.5);
    const double aloneTime = quantile(alone, 0.5);

    // Serves as the baseline for two figures, the JPEG of many scans and the PNG that swells.
    const double plainJpeg = thumbnailDecode(jpegFile(pictureBudget));
    const double flooded =
        thumbnailDecode(jpegWithScans(jpegFile(pictureBudget, {.progressive = true}), 10'000));
    const double swelling = thumbnailDecode(pngThatSwells(7));
    const double plainPng = thumbnailDecode(pngFile(pictureBudget, {.colourType = 6}));
    // Differs from the plain PNG above only in being interlaced, so the ratio shows the cost of
    // that alone.
    const double interlaced = thumbnailDecode(pngFile(pictureBudget, {.colourType = 6, .interlaced = true}));

    // Made once, ahead of the listing runs, so that each row only gets a copy of finished bytes.
    const QByteArray interlacedPng = pngFile(pictureBudget, {.colourType = 6, .interlaced = true});
    const QByteArray palettePng = pngFile(pictureBudget, {.colourType = 3});
    const QByteArray rgbPng = pngFile(pictureBudget);
    // Even ids get the interlaced picture and odd ids the palette one, 15 rows of each, so both
    // kinds are met in every part of the list.
    const double heavyPeak =
        peakThroughAListing([&](int id) { return id % 2 == 0 ? interlacedPng : palettePng; });
    const double plainPeak = peakThroughAListing([&](int) { return rgbPng; });

    return {{"a thumbnail asked after three 4096 px pictures left", "ms", afterLargeTime, aloneTime,
             "the thumbnail alone", "at most 1.5 times", afterLargeTime <= 1.5 * aloneTime},
            {"a thumbnail of a JPEG of 10,000 scans", "ms", flooded, plainJpeg, "a plain 4096 px JPEG",
             "at most 1.5 times", flooded <= 1.5 * plainJpeg},
            {"a thumbnail of a PNG unpacking to 7 GB", "ms", swelling, plainJpeg, "a plain 4096 px JPEG",
             "at most 1.5 times", swelling <= 1.5 * plainJpeg},
            {"a thumbnail of an interlaced 4096 px PNG", "ms", interlaced, plainPng, "a plain one",
             "at most 1.5 times", interlaced <= 1.5 * plainPng},
            {"peak through 30 interlaced and palette PNGs", "MiB", heavyPeak, plainPeak,
             "30 plain 4096 px PNGs", "at most 10 MiB more", heavyPeak <= plainPeak + 10}};
}

} // namespace corvena::bench
