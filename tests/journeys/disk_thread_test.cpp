/*
 * Checks that journeys which store files leave syncing and bulk writing to another thread than the
 * one that drives the app. Every test hands its journey to one shared check as a function, and
 * afterwards looks at the stored catalogue version or the files, so that a journey that stored
 * nothing cannot pass for a quiet one.
 */
#include "support/disk_calls.h"
#include "support/hold_meter.h"
#include "support/journey.h"

namespace corvena {
namespace {

/// A slow disk stalls whoever waits for it to keep what was written; the screen's thread must never be the
/// one.
class DiskThread : public Journey {
protected:
    void expectNoSyncOnThisThread(const std::function<void()>& journey) {
        const long long writtenBefore = bytesWrittenByThisThread();
        const DiskCalls calls;
        journey();
        EXPECT_EQ(calls.syncsOn(std::this_thread::get_id()), 0);
        // An absence of syncs here proves little by itself, so some other thread must have synced
        // meanwhile.
        EXPECT_TRUE(std::ranges::any_of(calls.calls(), [](const DiskCall& call) {
            return call.kind == DiskCall::Sync && call.thread != std::this_thread::get_id();
        })) << "Nothing was synced at all.";
        // The count is a running total, hence the difference; anything under 16 KiB is let through
        // for small writes.
        EXPECT_LT(bytesWrittenByThisThread() - writtenBefore, 16 << 10)
            << "Files were written on this thread.";
    }
};

TEST_F(DiskThread, FirstSyncWritesTheCatalogueElsewhere) {
    expectNoSyncOnThisThread([&] {
        launch(scene::firstRunIntro);
        app->until(scene::firstRunIntro);
        app->wait(20s);
        ASSERT_THAT(texts(), Contains("Done!"));
    });
    EXPECT_EQ(Catalogue(platform().files).storedVersion(), 1);
}

TEST_F(DiskThread, UpdateSyncWritesTheCatalogueElsewhere) {
    // With a catalogue already stored, the launch finds version 2 as an update.
    syncCatalogue();
    publisher.setCatalogueVersion(2);
    expectNoSyncOnThisThread([&] {
        launch();
        app->until(scene::updateIntro);
        app->wait(20s);
        ASSERT_THAT(texts(), Contains("Done!"));
    });
    EXPECT_EQ(Catalogue(platform().files).storedVersion(), 2);
}

TEST_F(DiskThread, LaunchCopiesThePlaceholderElsewhere) {
    syncCatalogue();
    // With the placeholder gone, the launch has to copy it again.
    QFile::remove(documentPath("qmark.png"));
    expectNoSyncOnThisThread([&] {
        launch();
        app->until(scene::destinationChooser);
    });
    EXPECT_TRUE(QFile::exists(documentPath("qmark.png")));
}

TEST_F(DiskThread, CopierModuleWritesTheInfoFilesElsewhere) {
    options.modules = {"copyInfoFiles"};
    expectNoSyncOnThisThread([&] {
        launch(scene::deviceInformation);
        app->settle();
    });
    EXPECT_THAT(QDir(documentPath({})).entryList({"in*.txt"}), testing::SizeIs(20));
}

TEST_F(DiskThread, GalleryStoresItsPhotosElsewhere) {
    syncCatalogue();
    expectNoSyncOnThisThread([&] {
        arriveAt(scene::photoGallery);
        app->wait(20s);
    });
    EXPECT_EQ(QDir(dataDir.filePath("tmp")).entryList({"corvena_*_M.jpg"}).size(), 15);
}

} // namespace
} // namespace corvena
