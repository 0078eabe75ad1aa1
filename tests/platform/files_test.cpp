/*
 * Runs `Files` on real temporary folders and checks that a write is durable and stays within its
 * own folders. A fresh `DiskCalls` watches each write, and links are put where folders belong,
 * leading to a folder that must stay empty.
 */
#include "platform/files.h"

#include "support/disk_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvena {
namespace {

TEST(Files, WholeFileIsSyncedThenPutInPlaceAndThenItsNameIsSynced) {
    const QTemporaryDir data;
    const Files files({}, data.path());
    // The first name comes twice, so that one write makes the file and the next replaces it.
    const File written[] = {File::document("new.txt"), File::document("new.txt"),
                            File{Folder::Documents, "beaches", "new.txt"}, File::temporary("new.txt")};
    for (const File& file : written) {
        SCOPED_TRACE((file.subfolder + '/' + file.name).toStdString());
        const DiskCalls calls;
        ASSERT_TRUE(files.write(file, "whole"));
        EXPECT_TRUE(calls.placedDurably(files.path(file)));
    }
}

TEST(Files, LinkWhereAFolderShouldBeIsReplacedByTheFolderAndItsTargetLeftAlone) {
    const QTemporaryDir data;
    const QTemporaryDir outside;
    const Files files({}, data.path());
    const std::pair<Folder, QString> folders[] = {
        {Folder::Documents, ""}, {Folder::Documents, "beaches"}, {Folder::Temporary, ""}};
    for (const auto& [folder, subfolder] : folders) {
        SCOPED_TRACE(subfolder.toStdString());
        // Taking "/x" off the path of a file leaves the path of its folder.
        const QString path = files.path({folder, subfolder, "x"}).chopped(2);
        // The folders may have been made already.
        ASSERT_TRUE(QDir(path).removeRecursively() && QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(QFile::link(outside.path(), path));
        ASSERT_TRUE(files.makeFolder(folder, subfolder));
        const QFileInfo made(path);
        EXPECT_TRUE(made.isDir() && !made.isSymLink());
        // Written through the new folder; had the link survived, the file would turn up in
        // `outside`.
        EXPECT_TRUE(files.write({folder, subfolder, "new.txt"}, "inside"));
    }
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

} // namespace
} // namespace corvena
