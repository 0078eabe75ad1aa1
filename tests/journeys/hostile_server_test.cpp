/*
 * Serves the app answers that are broken, swollen, oversized or slow, and checks that it keeps
 * responding, stays within its memory and folder limits and keeps no broken picture. The helpers
 * at the top build some of these pictures. A test usually syncs the catalogue first, then sets the
 * answers, starts the meters and visits the business listing, so that the measurements cover the
 * visit and not the sync. It then compares the pictures on screen with the files kept, the
 * placeholder qmark.png marking a row without a picture.
 */
#include "platform/display/stage.h"
#include "publisher/gzip.h"
#include "publisher/largest_photo.h"
#include "support/bare_platform.h"
#include "support/held_decodes.h"
#include "support/hold_meter.h"
#include "support/journey.h"
#include "support/peak_memory.h"
#include "support/picture_files.h"
#include "support/trickle.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace corvena {
namespace {

/// A picture whose few bytes unpack to more pixels than the app decodes.
QByteArray pictureBomb() {
    // One pixel more per side than the 4096 that largestPicture() uses as a legal size; a single
    // grey channel, all black, packs into little.
    return pngOf({4097, 4097}, Qt::black, QImage::Format_Grayscale8);
}

/// A small, plain 100 x 100 PNG, with compressed text that unpacks to 150 MB put before its pixels.
QByteArray pictureWithSwollenText() {
    const QByteArray plain = pngOf({100, 100}, Qt::darkCyan);
    // qCompress puts the length before the zlib stream.
    const QByteArray text = "Comment" + QByteArray(2, '\0') + qCompress(QByteArray(7'900'000, 'a'), 9).mid(4);
    // A zTXt chunk holds a keyword, a zero byte, a zero for the compression method and then the
    // zlib stream. Twenty chunks of 7.9 million letters unpack to 158 million bytes, about 150
    // MiB.
    return plain.first(afterPngHeader) + pngChunk("zTXt", text).repeated(20) + plain.mid(afterPngHeader);
}

/// A GIF whose screen is 100 x 100 and whose one frame, of one colour, is `side` pixels square.
QByteArray gifWithAHugeFrame(int side) {
    QByteArray gif("GIF89a");
    const auto add16 = [&](int value) {
        // GIF numbers have their low byte first: 30000, or 0x7530, is written as 0x30 0x75.
        gif += static_cast<char>(value & 255) + QByteArray(1, static_cast<char>(value >> 8));
    };
    add16(100);
    add16(100);
    // The literals hold zero bytes, so their lengths are given; without them the array would end
    // at the first zero.
    gif += QByteArray("\xf1\0\0", 3) + QByteArray(12, '\0'); // Four colours, all black.
    gif += ',';
    add16(0);
    add16(0);
    add16(side);
    add16(side);
    gif += QByteArray("\0\x02", 2); // No colours of its own; codes start at two bits.

    // Each code after a clear stands for one pixel more than the one before, so few codes cover much.
    constexpr int clear = 4;
    constexpr int end = 5;
    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    const auto put = [&](int code, int width) {
        // Codes are packed from the lowest bit up. The first three, 4, 0 and 6 at three bits each,
        // make 0x184: the byte 0x84 goes out and one bit, a 1, waits for the next code.
        bits |= static_cast<quint32>(code) << bitCount;
        bitCount += width;
        for (; bitCount >= 8; bitCount -= 8, bits >>= 8)
            data += static_cast<char>(bits & 255);
    };
    // A code is as wide as the reader's table needs by then, from 3 bits up to 12: with next at 7
    // it is 3 bits, at 8 it is 4. A width that differs from the reader's would garble the rest.
    const auto widthFor = [](int next) {
        int width = 3;
        while (width < 12 && next >= 1 << width)
            ++width;
        return width;
    };
    qint64 left = qint64(side) * side;
    int width = 3;
    while (left > 0) {
        // A clear empties the table, so the codes grow again from one pixel. A full batch covers 1
        // + 2 + ... + 4000 = 8,002,000 pixels in about 6 KB; 30000 x 30000 takes 113 batches, the
        // last one partly filled.
        put(clear, width);
        // Stopping at 4000 keeps the highest code, 4004, below the 4096 that 12 bits can hold.
        for (int code = 1; left > 0 && code <= 4000; ++code) {
            const qint64 run = std::min<qint64>(code, left);
            // The first code after a clear adds no entry to the reader's table, hence the lag of
            // two steps: at step 4 next is 8, and the width becomes 4 just in time for the value
            // 8.
            width = widthFor(end + 1 + std::max(code - 2, 0));
            // One pixel is colour 0 itself; a run of n is table entry 4 + n, so 2 gives 6 and 3
            // gives 7.
            put(run == 1 ? 0 : static_cast<int>(end - 1 + run), width);
            left -= run;
        }
        // The code that ends a full batch is still read at the old width, 12 bits; the codes after
        // a clear start at 3 again.
        width = widthFor(end + 1 + 3999);
    }
    put(end, width);
    if (bitCount > 0)
        data += static_cast<char>(bits & 255);
    // GIF data go in blocks of up to 255 bytes, each led by its length.
    for (qsizetype at = 0; at < data.size(); at += 255)
        gif += static_cast<char>(std::min<qsizetype>(255, data.size() - at)) + data.mid(at, 255);
    // An empty block ends the data, and the semicolon ends the file.
    return gif + QByteArray("\0;", 2);
}

/// A legal picture at the largest size, which packs into a few kilobytes.
QByteArray largestPicture() {
    return pngOf({4096, 4096}, Qt::darkCyan);
}

/// What reading a refused 16 MB answer, or a journey among pictures that the server breaks, may add to the
/// peak. The address sanitizer's allocator holds freed blocks back for a while, so that build keeps more at
/// once.
#if defined(__SANITIZE_ADDRESS__)
constexpr double allowedGrowthMiB = 128;
constexpr double allowedPictureGrowthMiB = 200;
#else
constexpr double allowedGrowthMiB = 64;
constexpr double allowedPictureGrowthMiB = 100;
#endif
/// What a journey that moves hundreds of MiB through the app may add. The address sanitizer's allocator holds
/// up to 256 MiB of freed blocks in quarantine, which such a journey fills.
#if defined(__SANITIZE_ADDRESS__)
constexpr double allowedTrafficGrowthMiB = 256 + allowedPictureGrowthMiB;
#else
constexpr double allowedTrafficGrowthMiB = allowedPictureGrowthMiB;
#endif

class HostileServer : public Journey {
protected:
    // Ten seconds let the first rows fetch and decode their thumbnails; the drag then brings
    // further rows on screen, and two seconds serve those.
    void arriveAtTheListing() {
        arriveAt(scene::businessListing, [](MyData& data) {
            data.choiceID = "8";
            data.choice2 = "Costa Norte";
        });
        app->wait(10s);
        app->drag({160, 400}, {160, 150});
        app->wait(2s);
    }
    [[nodiscard]] QStringList storedThumbnails() const {
        return QDir(documentPath("")).entryList({"*_1_L.jpg"});
    }
    [[nodiscard]] QStringList shownThumbnails() const {
        return images().filter(QRegularExpression(R"(^\d+_1_L\.jpg$)"));
    }
    // The next visit then has to ask for them, so it meets the answer that the test has set.
    void forgetThumbnails() const {
        for (const QString& kept : QDir(documentPath("")).entryList({"*_L.jpg"}))
            QFile::remove(documentPath(kept));
    }
    /// Ends the app, and says how long that took.
    [[nodiscard]] qint64 quittingMilliseconds() {
        // This is real time. Afterwards there is no app, and a test has to arrive somewhere again
        // before it uses one.
        QElapsedTimer quitting;
        quitting.start();
        app.reset();
        return quitting.elapsed();
    }
    // Adds up the sizes that the files claim, hidden ones and subfolders included, so a file with
    // holes counts in full.
    [[nodiscard]] qint64 dataFolderBytes() const {
        qint64 bytes = 0;
        for (QDirIterator each(dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             each.hasNext();)
            bytes += each.nextFileInfo().size();
        return bytes;
    }
};

TEST_F(HostileServer, PictureBombsAreNoPicturesAndFreezeNothing) {
    syncCatalogue();
    publisher.answer("/1_L.jpg", pictureBomb());
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_THAT(images(), Contains("qmark.png"));
    EXPECT_THAT(QDir(documentPath("")).entryList({"*_1_L.jpg"}), IsEmpty());
}

TEST_F(HostileServer, PicturesThatSwellWhenDecodedNeitherFreezeNorSwellTheApp) {
    const struct {
        const char* name;
        QByteArray body;
        bool isPicture;
    } cases[] = {
        {"text that unpacks to 150 MB", pictureWithSwollenText(), true},
        {"a GIF frame of 30000 x 30000", gifWithAHugeFrame(30000), false},
        {"every thumbnail 4096 x 4096", largestPicture(), true},
        {"image data that unpack to 7 GB, far past their rows", pngThatSwells(7), false},
        {"a JPEG of 10,000 scans", jpegWithScans(jpegFile(pictureBudget, {.progressive = true}), 10'000),
         false},
        {"every thumbnail interlaced, 4096 x 4096",
         pngFile(pictureBudget, {.colourType = 6, .interlaced = true}), true},
        {"every thumbnail of a palette, 4096 x 4096", pngFile(pictureBudget, {.colourType = 3}), true},
    };
    syncCatalogue();
    for (const auto& [name, body, isPicture] : cases) {
        SCOPED_TRACE(name);
        forgetThumbnails();
        publisher.answer("_L.jpg", body);
        // The peak only goes up, so without this a large case would hide the growth of a later
        // one.
        ASSERT_TRUE(forgetPeak());
        const double peakBefore = peakMiB();
        const HoldMeter meter;
        arriveAtTheListing();
        EXPECT_LT(meter.longest(), longestHold);
        // One picture of 4096 x 4096 takes 64 MiB at four bytes a pixel, so in the plain build two
        // decoded at full size together would break the limit of 100 MiB.
        EXPECT_LT(peakMiB() - peakBefore, allowedPictureGrowthMiB)
            << "Decoding the pictures took that much memory.";
        const auto thumbnails =
            std::ranges::count_if(images(), [](const QString& image) { return image.endsWith("_L.jpg"); });
        // A real picture has to be drawn, stored and leave no placeholder; for a refused one the
        // reverse holds in these three checks.
        EXPECT_EQ(thumbnails > 0, isPicture);
        EXPECT_EQ(images().contains("qmark.png"), !isPicture);
        EXPECT_EQ(QDir(documentPath("")).entryList({"*_L.jpg"}).isEmpty(), !isPicture);
        // A decode still running that the app had to wait for would show here.
        EXPECT_LT(quittingMilliseconds(), 1000 * buildSlowdown);
    }
}

TEST_F(HostileServer, PicturesThatAreNotWholeAreNeverKept) {
    const QByteArray png = pngFile({240, 240});
    const QByteArray jpeg = jpegFile({240, 240});
    // The marker of a baseline frame. Two bytes of marker and two of length come before the
    // precision, so frame + 4 is the byte that the 12-bit case changes.
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    // Gives back an action instead of setting the answer now, because clearFaults() runs at the
    // start of each case and has to come before it.
    const auto answered = [this](const QByteArray& body) {
        return [this, body] { publisher.answer("_L.jpg", body); };
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"each cut at its own place by the connection closing, with no length told",
         [this] {
             publisher.intercept([](const publisher::Request& request, const publisher::Response& normal) {
                 // The place depends on the address, so a retry is cut where the first try was. It
                 // runs from 1 to the size less 2, so a thumbnail keeps at least one byte and
                 // loses at least two.
                 const qsizetype at =
                     1 + static_cast<qsizetype>(qHash(request.target) % (normal.body.size() - 2));
                 return request.target.contains("_L.jpg")
                            ? std::optional(publisher::Response{.contentType = normal.contentType,
                                                                .body = normal.body.first(at),
                                                                .framing = publisher::Framing::Close})
                            : std::nullopt;
             });
         }},
        {"a PNG header, then a web server's error page",
         answered(png.first(afterPngHeader) + "<html><body>502 Bad Gateway</body></html>")},
        {"a PNG with a wrong CRC", answered(QByteArray(png).replace(png.size() - 30, 1, "U"))},
        {"a JPEG of 12 bits", answered(QByteArray(jpeg).replace(frame + 4, 1, "\x0c"))},
        {"a JPEG cut before its end", answered(jpeg.first(jpeg.size() * 2 / 3))},
    };
    syncCatalogue();
    for (const auto& [name, serve] : cases) {
        SCOPED_TRACE(name);
        publisher.clearFaults();
        forgetThumbnails();
        clearRequests();
        serve();
        ASSERT_TRUE(forgetPeak());
        const double peakBefore = peakMiB();
        const HoldMeter meter;
        arriveAtTheListing();
        EXPECT_LT(meter.longest(), longestHold);
        EXPECT_LT(peakMiB() - peakBefore, allowedPictureGrowthMiB);
        EXPECT_GT(asked("_L.jpg"), 0);
        EXPECT_THAT(images(), Contains("qmark.png"));
        EXPECT_THAT(QDir(documentPath("")).entryList({"*_L.jpg"}), IsEmpty());
        EXPECT_LT(quittingMilliseconds(), 1000 * buildSlowdown);
    }
}

TEST_F(HostileServer, PictureThatIsWholeButDoesNotDecodeIsAskedForAgainOnAnyConnection) {
    // Sixteen rows of 49 bytes, a filter byte and 16 pixels of three bytes each, make 784 bytes:
    // far too few for the 240 rows that the header promises.
    constexpr qsizetype rowsOfSixteen = qsizetype{16} * (1 + 16 * 3);
    const QByteArray rowsMissing = withPngData(pngFile({240, 240}), zerosUnended(rowsOfSixteen, 0));
    syncCatalogue();
    forgetThumbnails();
    publisher.answer("_L.jpg", rowsMissing);
    // On a mobile connection a stored thumbnail is used as it is, so a request on the second visit
    // shows that the first one kept nothing.
    options.host.connection = Connection::Mobile;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        clearRequests();
        arriveAtTheListing();
        EXPECT_GT(asked("_L.jpg"), 0) << "A picture that never drew is no picture kept.";
        EXPECT_THAT(images(), Contains("qmark.png"));
    }
}

TEST_F(HostileServer, StoredThumbnailsLargerThanAnyDownloadAreRemovedOnceWithoutAFreeze) {
    syncCatalogue();
    arriveAtTheListing();
    const QStringList shown = shownThumbnails();
    ASSERT_THAT(shown, Not(IsEmpty()));
    // Left by an earlier version, whose downloads were larger.
    for (const QString& name : storedThumbnails()) {
        QFile stored(documentPath(name));
        ASSERT_TRUE(stored.resize(largestPictureFile + (1 << 20)));
    }
    options.host.connection = Connection::Mobile; // Stored thumbnails are used, not fetched again.
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_EQ(platform().display.decodingPictures(), 0);
    EXPECT_THAT(images(), Contains("qmark.png"));
    const auto oversized = [this](const QString& name) {
        return QFileInfo(documentPath(name)).size() > largestPictureFile;
    };
    // A file that is gone has size 0 here, so removal and a fresh download both pass.
    for (const QString& name : shown)
        EXPECT_FALSE(oversized(name)) << "Drawn, it went or was fetched again: " << name.toStdString();

    arriveAtTheListing();
    EXPECT_THAT(shownThumbnails(), Not(IsEmpty()));
    EXPECT_THAT(images(), Not(Contains("qmark.png")));
    EXPECT_THAT(shownThumbnails(), Each(Not(testing::Truly(oversized))));
}

TEST_F(HostileServer, EmptyStoredThumbnailOfTwoRowsIsRemovedAndTheRowsShowThePlaceholder) {
    syncCatalogue();
    const QByteArray gull = R"([101,"Gull","corvena",0,35.03,-19.96,9,0])";
    // Both rows have the id 101 and so share the file 101_1_L.jpg; its removal must leave a
    // placeholder in each of them.
    publisher.answer("anuncios1d1", '[' + gull + ',' + gull + ']');
    // What a power cut leaves of a file renamed into a folder that was never synced.
    QFile empty(documentPath("101_1_L.jpg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // The stored file has to be used here; a fresh download could replace the empty one before it
    // was read.
    options.host.connection = Connection::Mobile;
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_EQ(texts().count("Gull"), 2);
    EXPECT_EQ(images().count("qmark.png"), 2);
    EXPECT_FALSE(QFile::exists(documentPath("101_1_L.jpg")));
    EXPECT_EQ(platform().display.decodingPictures(), 0);
}

TEST_F(HostileServer, StoredThumbnailsWhoseFirstReadFailsAreKeptAndShownAtTheNextDraw) {
    syncCatalogue();
    arriveAtTheListing();
    const QStringList stored = storedThumbnails();
    ASSERT_THAT(shownThumbnails(), Not(IsEmpty()));
    options.host.connection = Connection::Mobile;
    clearRequests();
    // The steps of arriveAtTheListing() are written out, since the failing reads must be in place
    // before the wait in which the pictures are read.
    arriveAt(scene::businessListing, [](MyData& data) {
        data.choiceID = "8";
        data.choice2 = "Costa Norte";
    });
    Stage::of(platform().display.sceneLayer())
        ->pictures()
        .decodes()
        .replaceWork(failingOnceForEachFile(mappingFails));
    app->wait(10s);
    EXPECT_THAT(shownThumbnails(), Not(IsEmpty()));
    EXPECT_THAT(images(), Not(Contains("qmark.png")));
    // Were a failed read taken for a broken picture, the file would be gone or fetched again.
    EXPECT_EQ(storedThumbnails(), stored);
    EXPECT_EQ(asked("_L.jpg"), 0);
}

TEST_F(HostileServer, EmptyRecordsAndEndlessNamesMakeAShortListQuickly) {
    syncCatalogue();
    const QString name = "Gull " + QString(100'000, u'W');
    const QByteArray gull = R"([101,")" + name.toUtf8() + R"(","corvena",0,35.03,-19.96,9,0])";
    const QByteArray tern = R"([102,")" + name.toUtf8() + R"(","corvena",0,35.04,-19.96,9,0])";
    // The two real records come first and 100,000 empty ones after them, none of which may become
    // a row.
    publisher.answer("anuncios1d1", '[' + gull + ',' + tern + QByteArray(",[]").repeated(100'000) + ']');
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_EQ(texts().count("By appointment"), 0);
    // Both names start with Gull, so two rows are expected; names of 100,005 characters must reach
    // the screen cut to 300 or fewer.
    EXPECT_EQ(std::ranges::count_if(texts(), [](const QString& text) { return text.startsWith("Gull"); }), 2);
    for (const QString& text : texts())
        EXPECT_LE(text.size(), 300);
}

TEST_F(HostileServer, PicturesTooLargeToKeepLeaveTheDataFolderAlone) {
    syncCatalogue();
    const qint64 before = dataFolderBytes();
    // One byte above 8 MiB; a picture of 8 MiB exactly is stored in a later test.
    publisher.answer("/1_L.jpg", pictureBytes(Qt::darkCyan, (8 << 20) + 1));
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_LT(dataFolderBytes() - before, 1 << 20);
    EXPECT_THAT(images(), Contains("qmark.png"));
}

TEST_F(HostileServer, CompressedPicturesCutShortAreNeverKept) {
    syncCatalogue();
    publisher.intercept([](const publisher::Request& request, const publisher::Response& normal) {
        return request.target.contains("/1_L.jpg") || request.target.contains("logo_M.jpg")
                   ? std::optional(publisher::Response{.body = publisher::gzipped(normal.body),
                                                       .contentEncoding = "gzip",
                                                       .delivery = publisher::Delivery::Cut})
                   : std::nullopt;
    });
    const double peakBefore = peakMiB();
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_THAT(images(), Contains("qmark.png"));
    arriveAt(scene::businessDetail, [](MyData& data) {
        data.choice3ID = "101";
        data.lastPage = scene::businessListing;
    });
    app->wait(6s);
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_LT(peakMiB() - peakBefore, allowedPictureGrowthMiB);
    EXPECT_GT(asked("logo_M.jpg"), 0);
    EXPECT_FALSE(QFile::exists(documentPath("101_logo_M.jpg")));
    EXPECT_THAT(QDir(documentPath("")).entryList({"*_1_L.jpg"}), IsEmpty());
}

TEST_F(HostileServer, FullFoldersMakeRoomForNewPicturesAndKeepTheRest) {
    syncCatalogue();
    const QStringList ownFiles = QDir(documentPath("")).entryList(QDir::Files);
    ASSERT_THAT(ownFiles, IsSupersetOf({"kelmor.sqlite", "qmark.png"}));
    // Larger than the folders may hold, without taking the room: files with holes, used a day ago.
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    // 33 files of 8 MiB claim 264 MiB, against the 256 MiB checked below.
    for (int picture = 0; picture < 33; ++picture) {
        QFile old(documentPath(QString("old%1_1_L.jpg").arg(picture)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.resize(8 << 20) &&
                    old.setFileTime(dayAgo, QFileDevice::FileAccessTime));
    }
    const double peakBefore = peakMiB();
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_LT(peakMiB() - peakBefore, allowedPictureGrowthMiB);
    const QStringList kept = QDir(documentPath("")).entryList(QDir::Files);
    EXPECT_THAT(kept, IsSupersetOf(ownFiles));
    EXPECT_THAT(QDir(documentPath("")).entryList({"old*"}), testing::SizeIs(testing::Lt(33)));
    const QStringList downloaded = QDir(documentPath("")).entryList({"[0-9]*_1_L.jpg"});
    const QStringList shown = images().filter(QRegularExpression(R"(^\d+_1_L\.jpg$)"));
    EXPECT_THAT(shown, Not(IsEmpty()));
    EXPECT_THAT(downloaded, IsSupersetOf(shown));
    EXPECT_LE(dataFolderBytes(), 256 << 20);

    // The bundled placeholder stays, even as the picture used longest ago.
    QFile placeholder(documentPath("qmark.png"));
    // A day older than the planted files, it would be the first to go if age alone decided.
    ASSERT_TRUE(placeholder.open(QIODevice::ReadWrite) &&
                placeholder.setFileTime(dayAgo.addDays(-1), QFileDevice::FileAccessTime));
    const qsizetype oldBefore = QDir(documentPath("")).entryList({"old*"}).size();
    publisher.answer("extra", pictureBytes(Qt::darkCyan, 8 << 20));
    // Each makes its own room.
    for (const QString name : {"extra1.jpg", "extra2.jpg", "extra3.jpg"}) {
        std::optional<Download> outcome;
        platform().http.download(publisher.root() + "extra", File::document(name),
                                 [&](Download given) { outcome = given; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20'000));
        EXPECT_EQ(outcome, Download::Stored);
    }
    EXPECT_TRUE(QFile::exists(documentPath("qmark.png")));
    EXPECT_LT(QDir(documentPath("")).entryList({"old*"}).size(), oldBefore);
}

TEST_F(HostileServer, GalleryOfPhotosAsLargeAsDownloadsMayBeNeitherFreezesNorSwellsTheApp) {
    const QByteArray photo = publisher::largestPhoto();
    ASSERT_GT(photo.size(), 8'000'000);
    ASSERT_LE(photo.size(), 8 << 20);
    publisher.answer("galeria/", photo);
    syncCatalogue();
    ASSERT_TRUE(forgetPeak());
    const double peakBefore = peakMiB();
    const HoldMeter meter;
    const long long writtenBefore = bytesWrittenByThisThread();
    arriveAt(scene::photoGallery, [](MyData& data) { data.provincia = island::both; });
    app->wait(20s);
    EXPECT_LT(meter.longest(), longestHold);
    // Thirty photos of over 8 million bytes are more than 240 MB, so holding them all in memory
    // would break the limit of the plain build.
    EXPECT_LT(peakMiB() - peakBefore, allowedTrafficGrowthMiB);
    EXPECT_LT(bytesWrittenByThisThread() - writtenBefore, 1 << 20) << "Pictures were written on this thread.";
    EXPECT_EQ(QDir(dataDir.filePath("tmp")).entryList({"corvena_*_M.jpg"}).size(), 30);
    EXPECT_THAT(images().filter(QRegularExpression(R"(^corvena_\d+_M\.jpg$)")), Not(IsEmpty()));
}

TEST_F(HostileServer, FoldersFullOfManyPicturesMakeRoomWithoutAFreeze) {
    syncCatalogue();
    // Together larger than the folders may hold, without taking the room: files with holes, used a day ago.
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    constexpr int pictures = 20'000;
    for (int picture = 0; picture < pictures; ++picture) {
        QFile old(documentPath(QString("old%1_1_L.jpg").arg(picture)));
        // 268,435,456 / 20,000 + 1 is 13,422 bytes, so together the files exceed 256 MiB by 4,544
        // bytes. The access times rise by a second each, which makes number 0 the oldest.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.resize((256 << 20) / pictures + 1) &&
                    old.setFileTime(dayAgo.addSecs(picture), QFileDevice::FileAccessTime));
    }
    ASSERT_TRUE(forgetPeak());
    const double peakBefore = peakMiB();
    const HoldMeter meter;
    const long long writtenBefore = bytesWrittenByThisThread();
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_LT(peakMiB() - peakBefore, allowedTrafficGrowthMiB);
    EXPECT_LT(bytesWrittenByThisThread() - writtenBefore, 1 << 20) << "Pictures were written on this thread.";
    const QStringList shown = images().filter(QRegularExpression(R"(^\d+_1_L\.jpg$)"));
    EXPECT_THAT(shown, Not(IsEmpty()));
    EXPECT_THAT(QDir(documentPath("")).entryList({"[0-9]*_1_L.jpg"}), IsSupersetOf(shown));
    EXPECT_LE(dataFolderBytes(), 256 << 20);
    // The room was made once, from the pictures used longest ago, with a sixteenth to spare.
    const QStringList old = QDir(documentPath("")).entryList({"old*"});
    // Of 20,000 files fewer than 18,750 and more than 17,500 may stay: a sixteenth is 1,250 files,
    // and fewer than two sixteenths may go.
    EXPECT_LT(old.size(), pictures * 15 / 16);
    EXPECT_GT(old.size(), pictures * 14 / 16);
    EXPECT_FALSE(old.contains("old0_1_L.jpg"));
    EXPECT_TRUE(old.contains(QString("old%1_1_L.jpg").arg(pictures - 1)));
}

TEST_F(HostileServer, OversizedCatalogueAnswerFailsTheFirstRun) {
    // 5,592,405 times three bytes and four more give 16,777,219, three above 16 MiB. The answer is
    // valid JSON, so it is the size and not the syntax that is put to the test.
    publisher.answer("1dload1n.php", "[" + QByteArray("[],").repeated((16 << 20) / 3) + "[]]");
    // Starting at the settings lets the app come up before the peak is noted, so its start is not
    // counted.
    launch(scene::settings);
    app->until(scene::settings);
    const double peakBefore = peakMiB();
    const HoldMeter meter;
    app->open(scene::firstRunIntro);
    app->until(scene::firstRunIntro);
    app->wait(5s);
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_EQ(mydata().msg3, "Network Error !");
    EXPECT_THAT(texts(), Contains(mydata().msg3));
    EXPECT_THAT(texts(), Not(Contains("Done!")));
    EXPECT_LT(dataFolderBytes(), 1 << 20);
    EXPECT_LT(peakMiB() - peakBefore, allowedGrowthMiB) << "Reading the answer took that much memory.";
}

TEST_F(HostileServer, TricklingFirstRunEndsInTheErrorBox) {
    publisher.trickle("1dload1n.php");
    launch(scene::firstRunIntro);
    app->until(scene::firstRunIntro);
    const HoldMeter meter;
    // Each second brings bytes, so that the answer is never silent for long.
    for (int second = 0; second < 70 && !controls().contains("alertBox1"); ++second) {
        if (publisher.held() > 0) {
            ASSERT_TRUE(awaitMoreTrickle(publisher));
        }
        app->wait(1s);
    }
    EXPECT_LT(meter.longest(), longestHold);
    // The loop also ends after 70 rounds, so the box itself has to be checked.
    ASSERT_THAT(controls(), Contains("alertBox1"));
    EXPECT_THAT(texts(), Contains(mydata().msg3));
    app->tapText("Ok");
    app->until(scene::splash);
}

} // namespace
} // namespace corvena
