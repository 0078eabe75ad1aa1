/*
 * Checks that the recorder counts syncs by thread and notes a rename with its target. The test's
 * thread saves a file through QSaveFile, then a second thread creates an SQLite database; the
 * first thread's count must stand still while the total grows.
 */
#include "support/disk_calls.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

namespace corvena {
namespace {

TEST(DiskCalls, SeeTheSyncsOfQtAndSqliteOnTheThreadThatMadeThem) {
    const QTemporaryDir folder;
    const DiskCalls calls;

    QSaveFile saved(folder.filePath("saved.txt"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write("kept");
    ASSERT_TRUE(saved.commit());
    const int afterSave = calls.syncsOn(std::this_thread::get_id());
    EXPECT_GE(afterSave, 1);
    const auto renamed = calls.calls();
    EXPECT_TRUE(std::ranges::any_of(renamed, [&](const DiskCall& call) {
        return call.kind == DiskCall::Rename && call.target == folder.filePath("saved.txt");
    }));

    std::thread([&] {
        SQLite::Database database(folder.filePath("d.sqlite").toStdString(),
                                  SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("CREATE TABLE t (x)");
    }).join();
    EXPECT_EQ(calls.syncsOn(std::this_thread::get_id()), afterSave) << "Another thread's syncs are its own.";
    // The total can exceed the saver's own count only if the syncs of the joined thread were
    // recorded too.
    EXPECT_GT(std::ranges::count_if(calls.calls(),
                                    [](const DiskCall& call) { return call.kind == DiskCall::Sync; }),
              afterSave);
}

} // namespace
} // namespace corvena
