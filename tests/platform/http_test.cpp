#include "publisher/gzip.h"
#include "publisher/stand_in.h"
#include "support/bare_platform.h"
#include "support/disk_calls.h"
#include "support/hold_meter.h"
#include "support/small_disk.h"
#include "support/trickle.h"

#include <QBuffer>
#include <QDateTime>
#include <QDirIterator>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <csignal>

namespace corvena {
namespace {

// Turns the callbacks of `Http` into return values, so that most tests read as plain calls. It
// owns the server, so each test starts with no answers set and no requests counted.
class Network : public BarePlatform {
protected:
    Network() {
        // Passed as a function, since the number of held answers changes while a test runs.
        pilot.ignoreHeldRequests([this] { return server.held(); });
    }

    // Gives the answer once the pilot has settled. If none has come by then, `value()` throws and
    // the test fails there instead of going on with an empty answer.
    Answer get(const QString& address) {
        std::optional<Answer> answer;
        platform.http.get(address, [&](const Answer& given) { answer = given; });
        // Checked before settling, because a callback run from within `get` would reach callers
        // that have not yet finished their own setup.
        EXPECT_FALSE(answer) << "It was answered from within the call.";
        pilot.settle();
        return answer.value();
    }
    // Stays empty when no outcome was told, which no comparison with a `Download` value takes for
    // equal, so a lost callback fails the test.
    std::optional<Download> download(const QString& address, const File& file) {
        std::optional<Download> outcome;
        platform.http.download(address, file, [&](Download given) { outcome = given; });
        pilot.settle();
        return outcome;
    }
    /// Through an `http` of the test's own, whose answers the pilot does not wait for.
    std::optional<Download> downloadBy(Http& http, const QString& address, const File& file) {
        std::optional<Download> outcome;
        http.download(address, file, [&](Download given) { outcome = given; });
        pilot.settle();
        // The bound of 20 seconds is real time and only keeps a broken run from hanging; a good
        // run goes on as soon as the outcome is there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20'000));
        return outcome;
    }
    // Lists bare names from all subfolders, hidden files included, so that a part file left
    // anywhere shows up. The order is that of the directory, so a test that expects several names
    // must compare them unordered.
    [[nodiscard]] QStringList storedFiles() const {
        QStringList names;
        for (QDirIterator each(dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             each.hasNext();)
            names.append(each.nextFileInfo().fileName());
        return names;
    }

    publisher::StandIn server;
    // Ends in a slash, so a path is appended without one. It is read from `server`, which must
    // therefore stay declared before it.
    const QString root = server.root();
    /// Only a picture is kept.
    const QByteArray fresh = pictureBytes(Qt::red);
};

// Goes through the ways a download can end. `Failed` stands for a try that broke or brought no
// picture, `Refused` for an HTTP status that is no success; in both cases the old content must
// survive byte for byte.
TEST_F(Network, DownloadReplacesItsFileOnlyWithACompleteSuccess) {
    server.answer("fine", fresh);
    server.redirect("moved", root + "fine");
    // Leads to itself, so only a limit on the number of redirects ends it.
    server.redirect("circle", root + "circle");
    // A server must not be able to lead a download from HTTP to a file of the device.
    server.redirect("local", "file:///etc/passwd");
    server.cut("checkDBversion");
    std::vector<std::pair<QString, Download>> cases{
        {root + "fine", Download::Stored},
        {root + "moved", Download::Stored},
        {root + "circle", Download::Failed},
        {root + "local", Download::Failed},
        {root + "apps/v40/php/checkDBversion.php", Download::Failed},
        {"http://127.0.0.1:1/", Download::Failed},
        {"file:///etc/passwd", Download::Failed},
        {"data:,new", Download::Failed},
        {"", Download::Failed}};
    // Only a whole PNG or JPEG is a picture, whatever its name says; anything else is a try that failed.
    const std::pair<const char*, QByteArray> noPictures[] = {
        {"gif", "GIF89a\x0a\0\x0a\0\0\0\0;"},
        {"webp", "RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0/\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0"},
        {"tiff", QByteArray("II*\0\x08\0\0\0", 8)},
        {"svg", "<svg width='9' height='9'/>"},
        {"html", "<html>moved</html>"},
        {"text", "new"},
        {"empty", ""},
        {"signatureOnly", "\x89PNG\r\n\x1a\n"}};
    for (const auto& [path, body] : noPictures) {
        server.answer(path, body);
        cases.emplace_back(root + path, Download::Failed);
    }
    // A status is judged before the body, so an error page counts as `Refused` although it is no
    // picture either. A 304 gets an empty body because HTTP allows it none.
    for (const int status : {304, 400, 401, 403, 404, 407, 429, 500, 503}) {
        const QString path = "status" + QString::number(status);
        server.answer(path, status == 304 ? "" : "an error page", status);
        cases.emplace_back(root + path, Download::Refused);
    }
    // Even a whole picture is not stored when its status tells of an error.
    for (const int status : {404, 500}) {
        const QString path = "pictureWithStatus" + QString::number(status);
        server.answer(path, fresh, status);
        cases.emplace_back(root + path, Download::Refused);
    }

    const File file = File::document("photo.jpg");
    for (const auto& [address, outcome] : cases) {
        SCOPED_TRACE(address.toStdString());
        // Written anew for each case, since a stored download before it has replaced the content.
        platform.files.write(file, "old");
        EXPECT_EQ(download(address, file), outcome);
        EXPECT_EQ(platform.files.read(file), outcome == Download::Stored ? fresh : "old");
        // The name alone in the list also proves that no part file was left beside it.
        EXPECT_THAT(storedFiles(), ElementsAre("photo.jpg"));
    }
}

TEST_F(Network, PictureCutInTheMiddleOfAChunkIsAFailedTry) {
    // The stand-in sends half the picture as one whole chunk and closes. Qt now and then takes that for the
    // end of the answer; the picture, cut in its middle, still is no picture.
    server.intercept([](const publisher::Request&, const publisher::Response&) {
        return std::optional(publisher::Response{.body = pictureBytes(Qt::blue),
                                                 .framing = publisher::Framing::Chunked,
                                                 .delivery = publisher::Delivery::Cut});
    });
    const File file = File::document("photo.jpg");
    platform.files.write(file, "old");
    EXPECT_EQ(download(root + "cut.png", file), Download::Failed);
    EXPECT_EQ(platform.files.read(file), "old");
}

// Storing a large picture on the calling thread would stall the interface, so the bytes have to be
// written by another one.
TEST_F(Network, PictureGoesToTheDiskOffThisThread) {
    const QByteArray large = pictureBytes(Qt::red, 8 << 20);
    server.answer("large.jpg", large);
    const File file = File::document("large.jpg");
    // Taken just before the download, as only the growth during it counts. The limit below is 1
    // MiB, an eighth of the picture, so that small writes of this thread do not fail the test but
    // writing the picture here would.
    const qint64 writtenBefore = bytesWrittenByThisThread();
    EXPECT_EQ(download(root + "large.jpg", file), Download::Stored);
    EXPECT_LT(bytesWrittenByThisThread() - writtenBefore, 1 << 20);
    EXPECT_EQ(platform.files.read(file), large);
}

/// Downloads a picture that comes slowly, and kills the process once part of it is on the disk.
[[noreturn]] void killAmidADownload(Clock& clock, const Files& files, const File& file) {
    // Server, queue and `Http` all live in the process that is about to die, so nothing of them is
    // left for the parent to tidy up.
    publisher::StandIn server;
    const QByteArray body = pictureBytes(Qt::red, 4 << 20);
    server.intercept([&](const publisher::Request&, const publisher::Response&) {
        return publisher::Response{.body = body, .delivery = publisher::Delivery::Paced};
    });
    DiskQueue disk;
    Http http(clock, files, disk);
    http.download(server.root() + "photo.jpg", file, [](Download) {});
    // A paced answer counts as held until it is let go. Half of the 4 MiB is released, so the
    // download cannot finish, and the wait asks for just 1 MiB on the disk, since the rest may
    // still be in buffers.
    if (QTest::qWaitFor([&] { return server.held() == 1; }, 20'000) && server.letPacedGo(2 << 20))
        (void)QTest::qWaitFor(
            [&] {
                const QFileInfoList parts = QFileInfo(files.path(file)).dir().entryInfoList({"*.part"});
                return !parts.isEmpty() && parts[0].size() >= 1 << 20;
            },
            20'000);
    // This signal cannot be caught, so no destructor gets to remove the part. It is raised even if
    // a wait above ran out, and the parent then finds no part and says so.
    std::raise(SIGKILL);
    // `raise` is not declared as never returning; this keeps the promise of `[[noreturn]]`.
    std::abort();
}

TEST(DownloadDeathTest, KillAmidADownloadKeepsTheOldFileAndNoPartOutlivesTheNextLaunch) {
    // In this style the child starts as a fresh process instead of a fork, which matters because
    // the disk queue and the network use threads that a fork would not carry over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The process that is killed runs this test again from its start, and finds its parent's folder here.
    constexpr auto folderVariable = "CORVENA_KILLED_DOWNLOAD_DIR";
    // Filled in the parent alone, which owns the folder and deletes it at the end. The child
    // inherits the variable and so leaves this empty.
    std::optional<QTemporaryDir> folder;
    if (!qEnvironmentVariableIsSet(folderVariable)) {
        folder.emplace();
        qputenv(folderVariable, folder->path().toLocal8Bit());
    }
    // Only the process that set the variable clears it. Were it left set, a repeated run of this
    // test in the same process would take itself for the child and use a deleted folder.
    const auto forget = qScopeGuard([&] {
        if (folder)
            qunsetenv(folderVariable);
    });
    const Files files({}, qEnvironmentVariable(folderVariable));
    const File photo = File::document("photo.jpg");
    const QByteArray old = pictureBytes(Qt::blue);
    // Both processes run this line, and they write the same bytes, so the child's write changes
    // nothing for the parent.
    ASSERT_TRUE(files.write(photo, old));
    Clock clock(Time::Virtual);

    // The empty pattern accepts whatever the child prints. What counts is that it died by the
    // signal and did not leave the function in another way.
    EXPECT_EXIT(killAmidADownload(clock, files, photo), testing::KilledBySignal(SIGKILL), "");
    const QDir documents = QFileInfo(files.path(photo)).dir();
    EXPECT_EQ(files.read(photo), old);
    // Without this check the test would pass even if the kill had come too early, as there would
    // be no part for the next launch to remove.
    ASSERT_THAT(documents.entryList({"*.part"}), testing::SizeIs(1))
        << "It was killed before any part was written.";
    DiskQueue disk;
    // Making an `Http` is all that a launch does here; no download is asked for. The removal goes
    // on after the constructor returns, hence the wait.
    const Http launched(clock, files, disk);
    EXPECT_TRUE(QTest::qWaitFor([&] { return documents.entryList({"*.part"}).isEmpty(); }, 20'000));
    EXPECT_THAT(documents.entryList(QDir::Files), ElementsAre("photo.jpg"));
}

TEST_F(Network, ReaderOfTheOldFileNeverSeesAMixture) {
    const File file = File::temporary("photo.jpg");
    platform.files.write(file, "the old picture");
    // Opened before the download and read after it. On POSIX systems an open file keeps its
    // content when another is renamed over its name, whereas writing in place would show the new
    // bytes here.
    QFile reader(platform.files.path(file));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    server.answer("fine", fresh);
    EXPECT_EQ(download(root + "fine", file), Download::Stored);
    EXPECT_EQ(reader.readAll(), "the old picture");
}

// Checks the order that makes a stored picture survive a power cut: its bytes are synced before
// the new name points to them, and the folder is synced after the rename, so that the name lasts
// too.
TEST_F(Network, StoredDownloadWasSyncedThenRenamedThenItsFolderSynced) {
    server.answer("fine", fresh);
    const File file = File::document("photo.jpg");
    // Has to exist before the download starts, as its calls are what the checks below search.
    const DiskCalls calls;
    std::vector<DiskCall> untilStored;
    platform.http.download(root + "fine", file, [&](Download outcome) {
        // Copied at the moment the outcome is told, so that a sync made later cannot pass for one
        // made in time.
        if (outcome == Download::Stored)
            untilStored = calls.calls();
    });
    pilot.settle();
    // The rename onto the final path divides the list: the part's sync is searched before it, the
    // folder's from it on. The part's own name is learned from this call.
    const auto renamed = std::ranges::find_if(untilStored, [&](const DiskCall& call) {
        return call.kind == DiskCall::Rename && call.target == platform.files.path(file);
    });
    // Ends the test here, since the iterator is dereferenced below.
    ASSERT_NE(renamed, untilStored.end()) << "It was never stored.";
    const auto isSyncOf = [](const QString& path) {
        return [path](const DiskCall& call) { return call.kind == DiskCall::Sync && call.path == path; };
    };
    EXPECT_TRUE(std::any_of(untilStored.begin(), renamed, isSyncOf(renamed->path)))
        << "The part was not synced.";
    EXPECT_TRUE(std::any_of(renamed, untilStored.end(), isSyncOf(platform.files.folder(Folder::Documents))))
        << "Its folder was not synced before it was stored.";
}

// Two downloads of one file need a part each. With a shared one, the second would write over the
// half that the first has already stored.
TEST_F(Network, TwoDownloadsOfOneFileAtOnceNeverWriteIntoEachOther) {
    // The first comes slowly and ends last; the second comes whole while the first is half on the disk.
    const QByteArray first = pictureBytes(Qt::red, 1 << 20);
    const QByteArray second = pictureBytes(Qt::blue, 256 << 10);
    server.intercept([&](const publisher::Request& request, const publisher::Response&) {
        return request.target.contains("first")
                   ? std::optional(publisher::Response{.body = first, .delivery = publisher::Delivery::Paced})
                   : std::optional(
                         publisher::Response{.body = second, .delivery = publisher::Delivery::Held});
    });
    const File file = File::document("photo.jpg");
    QStringList outcomes;
    const auto noteAs = [&](const QString& name) {
        return [&, name](Download outcome) {
            outcomes.append(name + (outcome == Download::Stored ? " stored" : " lost"));
        };
    };
    platform.http.download(root + "first", file, noteAs("first"));
    platform.http.download(root + "second", file, noteAs("second"));
    // Both requests must have arrived before any byte is let go, so that the order in which they
    // end is set by this test and not by chance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.held() == 2; }, 20'000));
    const QDir documents(platform.files.folder(Folder::Documents));
    // Half of the first picture is let go and awaited on the disk, so the two downloads surely
    // overlap when the second one is released.
    ASSERT_TRUE(server.letPacedGo(512 << 10));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QFileInfoList parts = documents.entryInfoList({"*.part"});
            return !parts.isEmpty() && parts[0].size() >= 512 << 10;
        },
        20'000));
    // Lets the held answer out whole, while the paced one goes on waiting for its own release.
    server.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 1; }, 20'000));
    EXPECT_EQ(platform.files.read(file), second);
    // Asks for more than the 512 KiB that are left, which simply lets the rest come.
    ASSERT_TRUE(server.letPacedGo(first.size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 2; }, 20'000));
    EXPECT_THAT(outcomes, ElementsAre("second stored", "first stored"));
    // The download that ends last decides the content, not the one that was asked for last.
    EXPECT_EQ(platform.files.read(file), first);
    EXPECT_THAT(storedFiles(), ElementsAre("photo.jpg"));
}

TEST_F(Network, WritesThatAllFailLeaveNoPartBehind) {
    const File file = File::document("photo.jpg");
    // A real picture, so that what must survive is the same kind of file that a download would
    // replace.
    paint(file, Qt::blue);
    const QByteArray old = *platform.files.read(file);
    // A disk of 1 TiB, so that the lack of room is never the cause and only the forced errors are.
    // The `LL` is needed because the shift would overflow an `int`.
    SmallDisk disk(dataDir.path(), 1LL << 40);
    // A small picture comes in one piece, a large one in many.
    for (const qsizetype size : {qsizetype{0}, qsizetype{1} << 20}) {
        server.answer("photo.jpg", pictureBytes(Qt::red, size));
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE(QString("%1 bytes, error %2").arg(size).arg(error).toStdString());
            disk.failWrites(error);
            // Trouble with the disk is told as `Refused`, unlike a broken transfer, which is
            // `Failed`.
            EXPECT_EQ(download(root + "photo.jpg", file), Download::Refused);
            EXPECT_THAT(storedFiles(), ElementsAre("photo.jpg"));
            EXPECT_EQ(platform.files.read(file), old);
        }
    }
}

TEST_F(Network, FoldersLeaveTheDiskItsReserveAndAFullDiskMakesRoomForWhatIsDrawn) {
    // Half of it is the reserve.
    SmallDisk disk(dataDir.path(), 100 << 20);
    // Of the 100 MiB, 40 are taken by others and 50 are the reserve, which leaves 10 MiB for
    // pictures. Two of 4 MiB fit, and a third would make 12.
    disk.fill(40 << 20);
    const auto downloadInto = [&](const QString& name, const QColor& color) {
        server.answer(name, pictureBytes(color, 4 << 20));
        return download(root + name, File::document(name));
    };
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // Stored one after the other, so the lower number was used longer ago. The third pushes out
    // `old0.png`, the fourth `old1.png`.
    for (int each = 0; each < 4; ++each)
        ASSERT_EQ(downloadInto(QString("old%1.png").arg(each), colors[each]), Download::Stored);
    EXPECT_THAT(storedFiles(), UnorderedElementsAre("old2.png", "old3.png"))
        << "The disk's reserve holds them far below their bound.";
    // 100 less 40 for others and 8 for the two pictures leaves 52 MiB.
    EXPECT_GE(disk.free(), 50 << 20);

    // Puts the older of the two on screen, so that `old3.png` becomes the one to go although it
    // was stored later.
    addImage(layer, {File::document("old2.png"), {0, 0, 50, 50}});
    pilot.settle();
    // Others fill the disk but for a megabyte.
    disk.fill(disk.free() + (40 << 20) - (1 << 20));
    // With 1 MiB free the reserve is long gone, yet the picture is still stored: removing
    // `old3.png` gives 5 MiB, of which this one takes 4.
    ASSERT_EQ(downloadInto("new.png", Qt::magenta), Download::Stored);
    addImage(layer, {File::document("new.png"), {50, 0, 50, 50}});
    pilot.settle();
    // These points are the centres of the two images. `old2.png` was stored with the third colour,
    // so its blue shows that it was still there to be drawn.
    EXPECT_EQ(colorAt({25, 25}), QColor(Qt::blue));
    EXPECT_EQ(colorAt({75, 25}), QColor(Qt::magenta));
    EXPECT_THAT(storedFiles(), UnorderedElementsAre("old2.png", "new.png"));
}

// A link inside the app's folders could lead reads, writes or removals to files of others. The
// test plants links to a folder and to a file and checks the outside after each stage.
TEST_F(Network, LinksInTheFoldersAreNeverFollowed) {
    QTemporaryDir outside;
    const QDir away(outside.path());
    ASSERT_TRUE(away.mkpath("folder"));
    // Makes a picture of 600 bytes, large enough to matter against the bound of 1000 used below if
    // it were counted.
    const auto writeOutside = [&](const QString& name) {
        QFile file(away.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pictureBytes(Qt::green, 600)) == 600);
        // Used longest ago: the first to go, were it counted.
        file.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileAccessTime);
    };
    writeOutside("folder/outside.jpg");
    writeOutside("outside.jpg");
    // Compares the names as well as the bytes, so that a file added, removed or overwritten out
    // there is noticed.
    const auto outsideAsItWas = [&] {
        QStringList found;
        for (QDirIterator each(away.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             each.hasNext();)
            found.append(away.relativeFilePath(each.next()));
        EXPECT_THAT(found, UnorderedElementsAre("folder", "folder/outside.jpg", "outside.jpg"));
        for (const char* name : {"folder/outside.jpg", "outside.jpg"}) {
            QFile file(away.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == pictureBytes(Qt::green, 600));
        }
    };
    const std::pair<Folder, QString> folders[] = {
        {Folder::Documents, ""}, {Folder::Documents, "beaches"}, {Folder::Temporary, ""}};
    // Asks for the path of a file called `x` and cuts off its last two characters, the slash and
    // the name, which leaves the folder: `beaches/x` becomes `beaches`.
    const auto pathOf = [&](Folder folder, const QString& subfolder) {
        return platform.files.path({folder, subfolder, "x"}).chopped(2);
    };
    const auto linkedFolder = [](const QString& subfolder) {
        return subfolder.isEmpty() ? QString("elsewhere") : subfolder + "/elsewhere";
    };
    const auto linkOutFrom = [&](Folder folder, const QString& subfolder) {
        ASSERT_TRUE(platform.files.makeFolder(folder, subfolder));
        const QDir inside(pathOf(folder, subfolder));
        ASSERT_TRUE(QFile::link(away.filePath("folder"), inside.filePath("elsewhere")));
        ASSERT_TRUE(QFile::link(away.filePath("outside.jpg"), inside.filePath("linked.jpg")));
    };

    // Counted and made room in at launch,
    for (const auto& [folder, subfolder] : folders)
        linkOutFrom(folder, subfolder);
    // Made after the links were planted, because it goes through the folders when it starts. The
    // bound of 1000 then makes the 900 bytes below press for room.
    Http limited(platform.clock, platform.files, platform.disk, {.storedBytes = 1000});
    server.answer("large.jpg", pictureBytes(Qt::red, 900));
    EXPECT_EQ(downloadBy(limited, root + "large.jpg", File::document("large.jpg")), Download::Stored);
    outsideAsItWas();
    // The link to a folder has given way to a real folder of the same name, and the name of the
    // linked file no longer leads out.
    for (const auto& [folder, subfolder] : folders) {
        const QFileInfo madeAgain(pathOf(folder, linkedFolder(subfolder)));
        EXPECT_TRUE(madeAgain.isDir() && !madeAgain.isSymLink()) << madeAgain.filePath().toStdString();
        EXPECT_FALSE(QFileInfo(platform.files.path({folder, subfolder, "linked.jpg"})).isSymLink());
    }

    // and read, written and replaced later.
    for (const auto& [folder, subfolder] : folders) {
        // Takes away the real folder made in the first stage, since `QFile::link` does not replace
        // what already has the name.
        QDir(pathOf(folder, linkedFolder(subfolder))).removeRecursively();
        linkOutFrom(folder, subfolder);
        // The target exists and can be read, so a false here means that the link itself is turned
        // down.
        EXPECT_FALSE(platform.files.exists({folder, subfolder, "linked.jpg"}));
        EXPECT_FALSE(platform.files.read({folder, subfolder, "linked.jpg"}));
        // Two ways to get out by writing: onto a name that is a link, and into a folder that is
        // one.
        for (const File& file :
             {File{folder, subfolder, "linked.jpg"}, File{folder, linkedFolder(subfolder), "new.jpg"}}) {
            EXPECT_EQ(downloadBy(limited, root + "large.jpg", file), Download::Stored);
            // Read at once, because with 900 of 1000 bytes used the next download pushes this one
            // out.
            EXPECT_EQ(platform.files.read(file), pictureBytes(Qt::red, 900));
        }
    }
    outsideAsItWas();
}

// The server has a good picture for each try, so a refusal can come from the name alone.
TEST_F(Network, NameThatIsNotPlainIsNeverReadOrWritten) {
    server.answer("fine", fresh);
    platform.files.write(File::temporary("secret"), "old");
    // An empty name, the two dot names, steps upwards, both kinds of slash, an absolute path and a
    // line break.
    for (const char* name : {"", ".", "..", "../tmp/secret", "a/b", "/etc/passwd", "a\\b", "a\nb"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(download(root + "fine", File::document(name)), Download::Refused);
        EXPECT_FALSE(platform.files.write(File::document(name), "new"));
        EXPECT_FALSE(platform.files.exists(File::document(name)));
        EXPECT_FALSE(platform.files.read(File::document(name)));
    }
    EXPECT_THAT(storedFiles(), ElementsAre("secret"));
    EXPECT_EQ(platform.files.read(File::temporary("secret")), "old");
}

// In Qt an empty path stands for the working folder, so a picture without a usable path might be
// counted, or make room, there. A bystander in that folder would show it.
TEST_F(Network, PictureWhoseNameIsNotPlainIsNeverAskedForNorMakesRoomInTheWorkingFolder) {
    Http limited(platform.clock, platform.files, platform.disk, {.storedBytes = 1000});
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    // Declared after the temporary folder, so it runs first and the process has left the folder
    // before that is deleted.
    const auto backToBefore = qScopeGuard([&] { QDir::setCurrent(before); });
    QFile bystander(working.filePath("bystander.png"));
    ASSERT_TRUE(bystander.open(QIODevice::WriteOnly) && bystander.write(QByteArray(600, 'x')) == 600);
    bystander.close();
    server.answer("y.png", fresh);
    EXPECT_EQ(downloadBy(limited, root + "x/y.png", File::document("x/y.png")), Download::Refused);
    // The name is checked before anything is sent, so the refusal costs no request.
    EXPECT_EQ(server.count("y.png"), 0);
    // Together with the bystander this makes 1200 of 1000 bytes, so the bystander would have to go
    // if it were counted.
    server.answer("large.jpg", pictureBytes(Qt::red, 600));
    EXPECT_EQ(downloadBy(limited, root + "large.jpg", File::document("large.jpg")), Download::Stored);
    EXPECT_TRUE(bystander.exists()) << "Room is made in the app's folders alone.";
}

TEST_F(Network, AddressGoesOutByteForByteAndAnyStatusIsAnAnswer) {
    // The characters `+`, `/` and `=` in the query are ones that a URL class may rewrite, and a
    // server could then read another value.
    const QString target = "/search.php?s=JW+/fiU=&p=Mw==";
    server.answer("search", "gone", 404);
    // `root` already ends in a slash, so the one of the target is dropped.
    const Answer answer = get(root + target.mid(1));
    EXPECT_EQ(server.requests().value(0).target, target);
    // `isError` means that no answer came at all. A 404 is an answer without success, and its body
    // is handed over.
    EXPECT_FALSE(answer.isError || answer.isSuccess());
    EXPECT_EQ(answer.body, "gone");
}

TEST_F(Network, ThirtySecondsOfSilenceGiveTheErrorFlagOnce) {
    server.hold("silent");
    platform.http.get(root + "silent",
                      [this](const Answer& answer) { log.append(answer.isError ? "error" : "answer"); });
    // One millisecond short of the limit, in virtual time; the next millisecond must bring the
    // error.
    pilot.wait(29'999ms);
    EXPECT_THAT(log, IsEmpty());
    pilot.wait(1ms);
    EXPECT_THAT(log, ElementsAre("error"));
    // The late answer is let out after the error was told, to prove that it does not call back a
    // second time.
    server.release();
    pilot.wait(60s);
    EXPECT_THAT(log, ElementsAre("error"));
}

TEST_F(Network, CertificateIsRefusedUntilItIsTrusted) {
    QProcess openssl;
    // Needs the `openssl` program on the path. The certificate names the IP address as an
    // alternative name, as the client checks the host too, and `-keyout -` puts the key into the
    // same output, from which both are read.
    openssl.start("openssl", QProcess::splitCommand(
                                 u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1"
                                 " -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout -"));
    ASSERT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    const QByteArray keyAndCertificate = openssl.readAllStandardOutput();

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration serving = usual;
    serving.setLocalCertificate(QSslCertificate(keyAndCertificate));
    serving.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Ec));
    // The server asks the client for no certificate.
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer secure;
    secure.setSslConfiguration(serving);
    // A minimal HTTPS server: whatever arrives, it writes one fixed answer of two bytes without
    // reading the request.
    QObject::connect(&secure, &QTcpServer::pendingConnectionAvailable, [&secure] {
        QTcpSocket* client = secure.nextPendingConnection();
        QObject::connect(client, &QIODevice::readyRead,
                         [client] { client->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"); });
    });
    ASSERT_TRUE(secure.listen(QHostAddress::LocalHost));
    const QString address = QString("https://127.0.0.1:%1/").arg(secure.serverPort());
    EXPECT_TRUE(get(address).isError);

    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(serving.localCertificate());
    // The default configuration belongs to the whole process, so the guard below puts it back for
    // the tests that follow, even if an assertion ends this one early.
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    // A new `Http`, so that nothing the refused try left behind decides this one. It is declared
    // after the guard and is therefore gone before the configuration is put back.
    Http fresh(platform.clock, platform.files, platform.disk);
    fresh.get(address, [this](const Answer& answer) { log.append(answer.body); });
    // The pilot does not watch this `Http`, so its own count of open requests tells when the
    // answer was given.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.inFlight() == 0; }, 20'000)) << "No answer came.";
    EXPECT_THAT(log, ElementsAre("hi"));
}

TEST_F(Network, BlockingCallsTellAnOpenPortFromAClosedOne) {
    server.answer("home", "welcome");
    EXPECT_TRUE(probeHost(QUrl(root).authority()));
    EXPECT_EQ(blockingGet(root + "home"), "welcome");
    // A port where nothing listens, no host at all, and a port above 65535, the largest that
    // exists. All must give a plain no instead of a crash or a hang.
    for (const QString host : {"127.0.0.1:1", "", "127.0.0.1:99999"}) {
        EXPECT_FALSE(probeHost(host)) << host.toStdString();
        EXPECT_FALSE(blockingGet("http://" + host)) << host.toStdString();
    }
    EXPECT_FALSE(blockingGet("file:///etc/passwd"));
}

// Checks the limits to the byte: a body of exactly the limit passes, one more byte fails. JSON may
// have 16 MiB, a picture 8 MiB.
TEST_F(Network, AnswerLargerThanItsKindMayBeIsAFailedTryHoweverItsEndIsTold) {
    constexpr qint64 json = 16 << 20;
    constexpr qint64 picture = 8 << 20;
    const std::map<QString, QByteArray> bodies{{"json/largest", QByteArray(json, ' ')},
                                               {"json/larger", QByteArray(json + 1, ' ')},
                                               {"picture/largest", pictureBytes(Qt::red, picture)},
                                               {"picture/larger", pictureBytes(Qt::red, picture + 1)}};
    // With a length the size is told in advance, but a chunked answer or one ended by closing
    // shows it only as it comes, so the limit has to hold in both ways.
    const std::map<QString, publisher::Framing> framings{{"length", publisher::Framing::Length},
                                                         {"chunked", publisher::Framing::Chunked},
                                                         {"close", publisher::Framing::Close}};
    server.intercept([&](const publisher::Request& request, const publisher::Response&) {
        // The target `/chunked/json/larger` splits into the framing, `chunked`, and the key of the
        // body, `json/larger`.
        const QStringList path = request.target.split(u'/', Qt::SkipEmptyParts);
        return publisher::Response{.body = bodies.at(path.mid(1).join(u'/')),
                                   .framing = framings.at(path[0])};
    });

    for (const auto& [name, framing] : framings) {
        SCOPED_TRACE(name.toStdString());
        const QString at = root + name + u'/';
        EXPECT_EQ(get(at + "json/largest").body.size(), json);
        EXPECT_TRUE(get(at + "json/larger").isError);
        const File file = File::document("photo.jpg");
        // The larger one comes first, while there is no file yet, so that the next line proves
        // that nothing of it was stored.
        EXPECT_EQ(download(at + "picture/larger", file), Download::Failed);
        EXPECT_FALSE(platform.files.exists(file));
        EXPECT_EQ(download(at + "picture/largest", file), Download::Stored);
        // Clears the way for the same check with the next framing.
        QFile::remove(platform.files.path(file));
    }
}

/// A reply to a request for `asked` encodings that is over without an error of its own, as the network may
/// hand over one that was cut.
class FinishedReply : public QNetworkReply {
public:
    // What a case leaves out stays empty: without `asked` or `encoding` the header is not set at
    // all.
    struct Given {
        QByteArray asked;
        QByteArray encoding;
        qint64 declaredLength = 0;
        QByteArray body;
    };

    explicit FinishedReply(const Given& given) {
        QNetworkRequest request;
        // When a request sets this header itself, Qt leaves the body packed. Without it Qt unpacks
        // the body, and the declared length no longer fits what is read.
        if (!given.asked.isEmpty())
            request.setRawHeader("Accept-Encoding", given.asked);
        setRequest(request);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, given.declaredLength);
        if (!given.encoding.isEmpty())
            setRawHeader("Content-Encoding", given.encoding);
        // The data goes in before opening, as a `QBuffer` ignores new data once it is open.
        body_.setData(given.body);
        body_.open(QIODevice::ReadOnly);
        // The reply has to be open as well, since reading from a closed device fails before it
        // gets to `readData`.
        QIODevice::open(QIODevice::ReadOnly);
        // Marks the reply as over but emits nothing; a test that needs the signal emits it itself.
        setFinished(true);
    }
    void abort() override {}
    [[nodiscard]] qint64 bytesAvailable() const override {
        // The base class counts what it has already taken from `readData` into its own buffer, so
        // both parts are needed for the true sum.
        return body_.bytesAvailable() + QIODevice::bytesAvailable();
    }

private:
    qint64 readData(char* data, qint64 most) override { return body_.read(data, most); }

    QBuffer body_;
};

TEST(AnswerOfAReply, BodyShorterThanItsDeclaredLengthIsNoneUnlessQtUnpackedIt) {
    // With ten bytes declared and five there, the answer is an error, even for a packed body that
    // the caller asked to get as it is.
    const std::pair<FinishedReply::Given, bool> cases[] = {
        {{.declaredLength = 10, .body = "0123456789"}, true},
        {{.declaredLength = 10, .body = "01234"}, false},
        {{.asked = "identity", .encoding = "gzip", .declaredLength = 10, .body = "01234"}, false},
        // Unpacked, a body has a length of its own, and nothing to compare it with.
        {{.encoding = "gzip", .declaredLength = 10, .body = "01234"}, true}};
    for (const auto& [given, isAnswer] : cases) {
        SCOPED_TRACE(given.body.toStdString() + " as " + given.encoding.toStdString());
        FinishedReply reply(given);
        const Answer answer = answerOf(reply);
        EXPECT_EQ(answer.isError, !isAnswer);
        // An answer that was cut hands over none of its bytes, so that nobody works with half a
        // body.
        EXPECT_EQ(answer.body, isAnswer ? given.body : "");
    }
}

TEST_F(Network, BodyStillInTheReplyAtItsEndGoesToTheFileToo) {
    const QByteArray body = pictureBytes(Qt::green, 100 << 10);
    auto* reply = new FinishedReply({.asked = "identity", .declaredLength = body.size(), .body = body});
    DiskQueue disk;
    const File file = File::document("photo.jpg");
    std::optional<Kept> kept;
    // The limit equals the size of the body, so the body is just allowed. The last argument of the
    // part runs the next step at once, with nothing done before it.
    new Request(platform.clock, *reply, body.size(),
                std::make_unique<PartFile>(disk, platform.files, file, [](const Action& then) { then(); }),
                [&](const Answer&, std::unique_ptr<PartFile> part) {
                    // The part reaches the callback still unnamed; the file gets its name only
                    // through `keep`, whose result comes later from the disk queue.
                    part->keep([&](Kept given) { kept = given; });
                });
    // It ends before it told of any of its body.
    Q_EMIT reply->finished();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept.has_value(); }, 20'000));
    EXPECT_EQ(kept->outcome, Kept::Whole);
    EXPECT_EQ(platform.files.read(file), body);
}

TEST_F(Network, CompressedPictureCutShortIsAFailedTryAndCompressedJsonStillUnpacks) {
    QByteArray content;
    // Varied numbers (0, 919, 838 and so on) keep the packed body from shrinking to a few bytes,
    // so that there is a middle to cut it in.
    for (int number = 0; number < 300; ++number)
        content += QByteArray::number(number * 7919 % 1000) + ' ';
    server.intercept([&](const publisher::Request& request, const publisher::Response&) {
        return publisher::Response{.body = publisher::gzipped(content),
                                   .contentEncoding = "gzip",
                                   .delivery = request.target.contains("cut") ? publisher::Delivery::Cut
                                                                              : publisher::Delivery::Whole};
    });
    const File file = File::document("logo.jpg");
    EXPECT_EQ(download(root + "cut/logo.jpg", file), Download::Failed);
    EXPECT_FALSE(platform.files.exists(file));
    // JSON arrives in full and unpacked, through the same packing that the cut download had.
    EXPECT_EQ(get(root + "whole/list").body, content);
}

// The limit on silence never strikes here, as bytes keep coming; the answer must fail by the total
// time it has taken.
TEST_F(Network, AnswerThatTricklesFailsSixtySecondsAfterItWasSent) {
    server.trickle("1dload1n.php");
    platform.http.get(root + "apps/v40/php/1dload1n.php",
                      [this](const Answer& answer) { log.append(answer.isError ? "error" : "answer"); });
    // Each second brings bytes, so that the silence never lasts.
    const auto secondWithBytes = [this](Millis step) {
        // The bytes are awaited in real time before the virtual clock moves, or else the silence
        // could seem to last for many seconds.
        ASSERT_TRUE(awaitMoreTrickle(server));
        pilot.wait(step);
    };
    // 59 whole seconds here and 999 ms after them stop one millisecond short of the minute.
    for (int second = 1; second < 60; ++second)
        secondWithBytes(1s);
    secondWithBytes(999ms);
    EXPECT_THAT(log, IsEmpty());
    pilot.wait(1ms);
    EXPECT_THAT(log, ElementsAre("error"));
    // The connection has to be closed too; a server that still held it would go on sending to
    // nobody.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.held() == 0; }, 20'000)) << "It is still sending.";
}

/// The latest reply that its connection told of anything.
class ReplySpy : public QObject {
public:
    // A filter on the application sees the events of all objects in its thread. `Http` keeps its
    // replies to itself, so this is the way to find one.
    ReplySpy() { qApp->installEventFilter(this); }
    ~ReplySpy() override { qApp->removeEventFilter(this); }
    // Counts the bytes not yet read, which equals all that came only as long as the body stays in
    // the reply until its end. A deleted reply gives 0.
    [[nodiscard]] qint64 received() const { return reply_ ? reply_->bytesAvailable() : 0; }

private:
    bool eventFilter(QObject* watched, QEvent* /*event*/) override {
        if (auto* reply = qobject_cast<QNetworkReply*>(watched))
            reply_ = reply;
        // The event goes on to its receiver; the spy only looks.
        return false;
    }

    QPointer<QNetworkReply> reply_;
};

/// A request for a paced answer, which is on its way when this is made, and the part of it let come so far.
class PacedAnswer {
public:
    PacedAnswer(Http& http, publisher::StandIn& server, const QString& address) : server_(server) {
        // The spy is a member and so is already installed when the request starts. The callback
        // holds `this`, so the object must stay in place until the answer is there or the request
        // is over.
        http.get(address, [this](const Answer& given) { answer = given; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.held() == 1; }, 20'000)) << "It never came.";
    }
    /// Lets `bytes` more come, and waits on the wall clock until the reply has them all or has ended, so that
    /// the virtual time let pass next finds them there.
    [[nodiscard]] bool letCome(qsizetype bytes) {
        // Sums up all that was let go, since the reply too is asked for its whole content and not
        // for the latest bytes.
        sent_ += bytes;
        // An answer ends the wait as well, as a finished request may have emptied or deleted its
        // reply.
        return server_.letPacedGo(bytes) &&
               QTest::qWaitFor([&] { return answer || replies_.received() >= sent_; }, 20'000);
    }

    std::optional<Answer> answer;

private:
    publisher::StandIn& server_;
    ReplySpy replies_;
    qsizetype sent_ = 0;
};

// 2 KiB a second for 100 seconds bring the 200 KiB. That is twice the floor of 1 KiB a second, and
// it lasts well beyond the minute at which a trickle fails.
TEST_F(Network, AnswerThatFlowsFasterThanTheRateFloorIsNeverEndedByTime) {
    const QByteArray body(200 << 10, 'x');
    server.intercept([&](const publisher::Request&, const publisher::Response&) {
        return publisher::Response{.body = body, .delivery = publisher::Delivery::Paced};
    });
    PacedAnswer paced(platform.http, server, root + "slow");
    for (int second = 0; second < 100; ++second) {
        ASSERT_TRUE(paced.letCome(2 << 10));
        pilot.wait(1s);
    }
    ASSERT_TRUE(paced.answer);
    EXPECT_EQ(paced.answer->body.size(), body.size());
}

TEST_F(Network, AnswerFailsOnceItHasComeSlowerThanAKibibyteASecondFromAMinuteOn) {
    server.intercept([](const publisher::Request&, const publisher::Response&) {
        return publisher::Response{.body = QByteArray(1 << 20, 'x'), .delivery = publisher::Delivery::Paced};
    });
    PacedAnswer paced(platform.http, server, root + "slow");
    // 64 KiB at once are enough for 64 s; a byte a second keeps the silence away.
    ASSERT_TRUE(paced.letCome(64 << 10));
    for (int second = 0; second < 63; ++second) {
        pilot.wait(1s);
        ASSERT_TRUE(paced.letCome(1));
    }
    // By now 65,536 and 63 bytes have come, enough for about 64.06 seconds at 1 KiB a second. At
    // 63.9 seconds the answer is still fast enough, at 64.2 it no longer is.
    pilot.wait(900ms);
    EXPECT_FALSE(paced.answer);
    pilot.wait(300ms);
    ASSERT_TRUE(paced.answer);
    EXPECT_TRUE(paced.answer->isError);
}

TEST_F(Network, FiveRedirectsAreFollowedAndNoMore) {
    // Each hop leads to the next, and `hop7` has the picture. From `hop2` that takes five
    // redirects, from `hop1` six.
    for (int hop = 1; hop <= 6; ++hop)
        server.redirect(QString("/hop%1").arg(hop), root + QString("hop%1").arg(hop + 1));
    server.answer("hop7", fresh);
    const File file = File::document("photo.jpg");
    EXPECT_EQ(download(root + "hop2", file), Download::Stored);
    EXPECT_EQ(download(root + "hop1", file), Download::Failed);
}

TEST_F(Network, RequestOfAVisitEndsWithItAndADownloadOutlivesIt) {
    // Returning nothing leaves a request to the answers set on the server; only the held ones are
    // made here.
    server.intercept([](const publisher::Request& request, const publisher::Response&) {
        return request.target.contains("held")
                   ? std::optional(publisher::Response{.body = pictureBytes(Qt::red),
                                                       .delivery = publisher::Delivery::Held})
                   : std::nullopt;
    });
    // Kept in an optional so that the visit can be ended in the middle of the test.
    std::optional<Visit> leaving(std::in_place, platform, layer);
    leaving->get(root + "held/list", [this](const Answer&) { log.append("answered"); });
    leaving->download(root + "held/photo.jpg", File::document("photo.jpg"),
                      [this](Download) { log.append("downloaded"); });
    // Both requests must be on their way, so that the visit ends amid them and not before they
    // start.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.held() == 2; }, 20'000));
    leaving.reset();
    // The request is dropped at once, and the download alone remains.
    EXPECT_EQ(platform.http.inFlight(), 1);
    server.release();
    pilot.settle();
    EXPECT_EQ(platform.http.inFlight(), 0);
    // The download finishes and its file is stored, but its callback belonged to the visit and is
    // not run.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(platform.files.exists(File::document("photo.jpg")));
}

using Moment = std::function<bool(const QNetworkReply&)>;

/// Ends a call just before one of the queued calls that its reply's connection makes to the reply is
/// delivered, at the first moment that `isDue` picks. A visit may end at any of them.
class AbortBefore : public QObject {
public:
    // Takes effect from here on, so it has to be made after the call was started and before events
    // are processed.
    AbortBefore(Call call, Moment isDue) : call_(std::move(call)), isDue_(std::move(isDue)) {
        qApp->installEventFilter(this);
    }
    ~AbortBefore() override { qApp->removeEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* reply = qobject_cast<QNetworkReply*>(watched);
        // A `MetaCall` event is a call queued from another thread, and the filter sees it just
        // before the receiver does. A reply that is already finished is left alone, so the end
        // itself is never what gets interrupted.
        if (event->type() == QEvent::MetaCall && reply && !reply->isFinished() && isDue_(*reply))
            call_.abort();
        return false;
    }

    Call call_;
    Moment isDue_;
};

/// Between a reply's error and its end, or between the first of its body and the error that a cut sends
/// after it: the connection's thread may already have sent what follows.
TEST_F(Network, CallEndedAtAnyMomentAnswersOnceAndQuietly) {
    server.answer("missing", "gone", 404);
    server.answer("broken", "oops", 500);
    server.cut("cut");
    const Moment afterItsError = [](const QNetworkReply& reply) {
        return reply.error() != QNetworkReply::NoError;
    };
    // Bytes that wait unread in an unfinished reply mark the moment before the cut is known.
    const Moment amidItsBody = [](const QNetworkReply& reply) { return reply.bytesAvailable() > 0; };
    const std::vector<std::tuple<const char*, const char*, Moment>> cases{
        {"missing", "after its error", afterItsError},
        {"broken", "after its error", afterItsError},
        {"cut", "after its error", afterItsError},
        {"cut", "amid its body", amidItsBody}};
    for (const auto& [path, when, isDue] : cases) {
        SCOPED_TRACE(std::string(path) + ", " + when);
        // Answers do not come from within the call, so no event of this reply is missed before the
        // filter is in place.
        const Call call = platform.http.get(root + path, [this](const Answer&) { log.append("answered"); });
        const AbortBefore abort(call, isDue);
        pilot.settle();
        // A call that is aborted still answers, once. Taking the log empties it for the next case.
        EXPECT_THAT(takeLog(), ElementsAre("answered"));
        EXPECT_EQ(platform.http.inFlight(), 0);
    }
}

TEST_F(Network, DownloadsMakeRoomByRemovingThePicturesUsedLongestAgo) {
    const QDateTime now = QDateTime::currentDateTime();
    // The times are set after writing, because writing changes them, and through an open file,
    // because Qt sets them on nothing else.
    const auto keepUsed = [&](const QString& name, qint64 bytes, int hoursAgo) {
        const File file = File::document(name);
        platform.files.write(file, QByteArray(bytes, 'x'));
        QFile written(platform.files.path(file));
        written.open(QIODevice::ReadWrite);
        written.setFileTime(now.addSecs(-3600LL * hoursAgo), QFileDevice::FileAccessTime);
        // Written in the opposite order, as a download replaced each: the last use alone tells.
        written.setFileTime(now.addSecs(-3600LL * (10 - hoursAgo)), QFileDevice::FileModificationTime);
    };
    keepUsed("kelmor.sqlite", 100, 9);
    keepUsed("notes.txt", 100, 9);
    keepUsed("shown.jpg", 100, 9);
    keepUsed("older.png", 200, 3);
    keepUsed("old.jpg", 200, 2);
    keepUsed("recent.jpg", 200, 1);
    // Its count is read at launch.
    Http limited(platform.clock, platform.files, platform.disk, {.storedBytes = 1000});
    // Names what must stay whatever its age, here a picture that was used as long ago as the files
    // that are no pictures.
    limited.keep([] { return QSet<QString>{"shown.jpg"}; });
    const auto downloadInto = [&](const QString& name, qint64 bytes) {
        server.answer(name, pictureBytes(Qt::red, bytes));
        return downloadBy(limited, root + name, File::document(name));
    };

    // 900 bytes are there, and 300 more make 1200. Without `older.png` they would just fit into
    // 1000, but the sixteenth that is freed besides takes `old.jpg` too, leaving 800. The database
    // and the notes count although they are never removed.
    EXPECT_EQ(downloadInto("new.jpg", 300), Download::Stored) << "A sixteenth of the bound is freed besides.";
    EXPECT_THAT(storedFiles(),
                UnorderedElementsAre("kelmor.sqlite", "notes.txt", "shown.jpg", "recent.jpg", "new.jpg"));
    // 800 less the 300 that are replaced and plus 500 make exactly 1000, so nothing has to go.
    // Were the old file counted too, `recent.jpg` would be removed.
    EXPECT_EQ(downloadInto("new.jpg", 500), Download::Stored) << "A replaced file frees its room.";
    EXPECT_THAT(storedFiles(),
                UnorderedElementsAre("kelmor.sqlite", "notes.txt", "shown.jpg", "recent.jpg", "new.jpg"));
    // The three files that stay take 300 bytes, so the total ends at 1200, above the bound. Once
    // all that may go is gone, a picture within the bound by itself is still stored.
    EXPECT_EQ(downloadInto("large.jpg", 900), Download::Stored) << "Its own limit is all that it must keep.";
    EXPECT_THAT(storedFiles(), UnorderedElementsAre("kelmor.sqlite", "notes.txt", "shown.jpg", "large.jpg"));
}

TEST_F(Network, DownloadsCountWhatOthersWriteBesideThem) {
    // Made while the folders are empty, so what it counts at launch cannot include the notes
    // written later.
    Http limited(platform.clock, platform.files, platform.disk, {.storedBytes = 1000});
    const auto downloadInto = [&](const QString& name) {
        server.answer(name, pictureBytes(Qt::red, 300));
        std::optional<Download> outcome;
        limited.download(root + name, File::document(name), [&](Download given) { outcome = given; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20'000));
        return outcome;
    };
    EXPECT_EQ(downloadInto("first.jpg"), Download::Stored);
    // As the catalogue grows, past the app's files.
    QFile notes(platform.files.path(File::document("notes.db")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write(QByteArray(950, 'x')) == 950);
    notes.close();
    // By its own downloads alone it would reach 600 bytes and keep both pictures. With the 950
    // bytes written meanwhile it is over the bound, so `first.jpg` goes.
    EXPECT_EQ(downloadInto("second.jpg"), Download::Stored);
    EXPECT_THAT(storedFiles(), UnorderedElementsAre("notes.db", "second.jpg"));
}

TEST_F(Network, DrawingAPictureUsesItNow) {
    const auto usedHoursAgo = [&](const QString& name, int hours) {
        const File file = File::document(name);
        paint(file, Qt::red);
        QFile written(platform.files.path(file));
        // Brings each file to 300 bytes, so that the sums are known, while its start remains a
        // picture that can be drawn.
        ASSERT_TRUE(written.open(QIODevice::ReadWrite) && written.resize(300));
        written.setFileTime(QDateTime::currentDateTime().addSecs(-3600LL * hours),
                            QFileDevice::FileAccessTime);
    };
    usedHoursAgo("drawn.png", 2);
    usedHoursAgo("left.png", 1);
    // Nothing on screen is kept here: the last use alone decides.
    Http limited(platform.clock, platform.files, platform.disk, {.storedBytes = 1000});
    // Drawn once and taken off again, so that being on screen cannot be what saves it. Its file
    // was used before the other one until this moment.
    const Item drawn = addImage(layer, {File::document("drawn.png"), {0, 0, 50, 50}});
    pilot.settle();
    drawn.remove();
    // 600 and 500 bytes make 1100, and removing one picture is enough. If drawing did not count as
    // a use, `drawn.png` would be the one to go.
    server.answer("new.jpg", pictureBytes(Qt::red, 500));
    EXPECT_EQ(downloadBy(limited, root + "new.jpg", File::document("new.jpg")), Download::Stored);
    EXPECT_THAT(storedFiles(), UnorderedElementsAre("drawn.png", "new.jpg"));
}

TEST_F(Network, PictureOnScreenStaysWhenDownloadsMakeRoom) {
    const File shown = File::document("shown.png");
    paint(shown, Qt::red);
    addImage(layer, {shown, {0, 0, 50, 50}});
    pilot.settle();
    // The picture on screen was used longest ago; the catalogue grows later, far larger than it looks, with
    // holes.
    server.answer("old.jpg", pictureBytes(Qt::red, 4 << 20));
    EXPECT_EQ(download(root + "old.jpg", File::document("old.jpg")), Download::Stored);
    QFile catalogue(platform.files.path(File::document("kelmor.sqlite")));
    // Gives the file a length of 246 MiB without writing that much.
    ASSERT_TRUE(catalogue.open(QIODevice::ReadWrite) && catalogue.resize(246 << 20));
    server.answer("new.jpg", pictureBytes(Qt::red, 8 << 20));
    // 246, 4 and 8 MiB are more than the platform's own `Http` lets stay, so a picture has to go.
    // `shown.png` is the oldest but is on screen, which leaves `old.jpg`.
    EXPECT_EQ(download(root + "new.jpg", File::document("new.jpg")), Download::Stored);
    EXPECT_THAT(storedFiles(), UnorderedElementsAre("kelmor.sqlite", "shown.png", "new.jpg"));
}

} // namespace
} // namespace corvena
