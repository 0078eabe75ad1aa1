#include "publisher/gzip.h"
#include "support/hold_meter.h"
#include "support/journey.h"
#include "support/trickle.h"

#include <QBuffer>
#include <QDateTime>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace corvena {
namespace {

/// A picture whose few bytes unpack to more pixels than the app decodes.
QByteArray pictureBomb() {
    QImage image(4097, 4097, QImage::Format_Grayscale8);
    image.fill(0);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return png.data();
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

/// Of this process, in MiB, at its highest so far.
double peakMiB() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

class HostileServer : public Journey {
protected:
    void arriveAtTheListing() {
        arriveAt(scene::businessListing, [](MyData& data) {
            data.choiceID = "8";
            data.choice2 = "Costa Norte";
        });
        app->wait(10s);
        app->drag({160, 400}, {160, 150});
        app->wait(2s);
    }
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

TEST_F(HostileServer, EmptyRecordsAndEndlessNamesMakeAShortListQuickly) {
    syncCatalogue();
    const QString name = "Gull " + QString(100'000, u'W');
    const QByteArray gull = R"([101,")" + name.toUtf8() + R"(","corvena",0,35.03,-19.96,9,0])";
    const QByteArray tern = R"([102,")" + name.toUtf8() + R"(","corvena",0,35.04,-19.96,9,0])";
    publisher.answer("anuncios1d1", '[' + gull + ',' + tern + QByteArray(",[]").repeated(100'000) + ']');
    const HoldMeter meter;
    arriveAtTheListing();
    EXPECT_LT(meter.longest(), longestHold);
    EXPECT_EQ(texts().count("By appointment"), 0);
    EXPECT_EQ(std::ranges::count_if(texts(), [](const QString& text) { return text.startsWith("Gull"); }), 2);
    for (const QString& text : texts())
        EXPECT_LE(text.size(), 300);
}

TEST_F(HostileServer, PicturesTooLargeToKeepLeaveTheDataFolderAlone) {
    syncCatalogue();
    const qint64 before = dataFolderBytes();
    publisher.answer("/1_L.jpg", QByteArray((8 << 20) + 1, 'x'));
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
    ASSERT_TRUE(placeholder.open(QIODevice::ReadWrite) &&
                placeholder.setFileTime(dayAgo.addDays(-1), QFileDevice::FileAccessTime));
    const qsizetype oldBefore = QDir(documentPath("")).entryList({"old*"}).size();
    publisher.answer("extra", QByteArray(8 << 20, 'x'));
    // Past the room that was freed beyond the last picture.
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

TEST_F(HostileServer, OversizedCatalogueAnswerFailsTheFirstRun) {
    publisher.answer("1dload1n.php", "[" + QByteArray("[],").repeated((16 << 20) / 3) + "[]]");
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
    ASSERT_THAT(controls(), Contains("alertBox1"));
    EXPECT_THAT(texts(), Contains(mydata().msg3));
    app->tapText("Ok");
    app->until(scene::splash);
}

} // namespace
} // namespace corvena
