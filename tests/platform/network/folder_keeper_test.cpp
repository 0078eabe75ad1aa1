#include "platform/network/folder_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <semaphore>

namespace corvena {
namespace {

/// Holds the disk's thread at the point where it is made, until the test lets it go on.
class Pause {
public:
    explicit Pause(DiskQueue& disk) {
        disk.run([this] {
            reached_.release();
            goOn_.acquire();
        });
    }
    ~Pause() { goOn(); }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    [[nodiscard]] bool isReached() { return reached_.try_acquire_for(std::chrono::seconds(20)); }
    void goOn() {
        if (!std::exchange(isGone_, true))
            goOn_.release();
    }

private:
    std::binary_semaphore reached_{0};
    std::binary_semaphore goOn_{0};
    bool isGone_ = false;
};

TEST(FolderKeeper, RemovesOnlyTheVersionThatItCountedAndCountsWhatTookItsPlace) {
    const QTemporaryDir dataDir;
    const Files files({}, dataDir.path());
    const QDateTime now = QDateTime::currentDateTime();
    const auto write = [&](const QString& name, qint64 bytes, const QDateTime& used) {
        const QString path = files.path(File::document(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'x')) == bytes);
        file.setFileTime(used, QFileDevice::FileAccessTime);
        return path;
    };
    const QString old = write("old.jpg", 600, now.addDays(-1));
    const QString fresh = write("fresh.jpg", 500, now);
    DiskQueue disk;
    FolderKeeper keeper(disk, files, {files.folder(Folder::Documents)}, 1000);
    int roomsMade = 0;
    keeper.add(fresh, versionOf(fresh), [&] { ++roomsMade; });

    // The room is chosen here, from the counts, while the disk's thread waits; the old picture goes.
    Pause pause(disk);
    ASSERT_TRUE(pause.isReached());
    QCoreApplication::processEvents();
    // A download of that name is renamed into place before the disk's thread comes to remove it.
    ASSERT_TRUE(
        QFile::rename(write("old.jpg.part", 700, now.addDays(-1)), old + ".new") &&
        std::rename(QFile::encodeName(old + ".new").constData(), QFile::encodeName(old).constData()) == 0);
    pause.goOn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return roomsMade == 1; }, 20'000));
    EXPECT_EQ(QFileInfo(old).size(), 700) << "The newer file was removed.";

    // Counted, it is the first to go when room is made next.
    const QString another = write("another.jpg", 100, now);
    keeper.add(another, versionOf(another), [&] { ++roomsMade; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return roomsMade == 2; }, 20'000));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(fresh) && QFileInfo::exists(another));
}

} // namespace
} // namespace corvena
