#include "platform/files.h"

#include "support/disk_calls.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvena {
namespace {

TEST(Files, WholeFileIsSyncedThenPutInPlaceAndThenItsNameIsSynced) {
    const QTemporaryDir data;
    const Files files({}, data.path());
    const File written[] = {File::document("new.txt"), File::document("new.txt"),
                            File{Folder::Documents, "beaches", "new.txt"}, File::temporary("new.txt")};
    for (const File& file : written) {
        SCOPED_TRACE((file.subfolder + '/' + file.name).toStdString());
        const DiskCalls calls;
        ASSERT_TRUE(files.write(file, "whole"));
        EXPECT_TRUE(calls.placedDurably(files.path(file)));
    }
}

} // namespace
} // namespace corvena
