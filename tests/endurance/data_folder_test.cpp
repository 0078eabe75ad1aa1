/*
 * Runs the app on a data folder that cannot be written, is full from the start or fills up during
 * an update. A limit on the size of files plays the full disk, and lifting it plays new room. A
 * failed download must end in the error box, lists must show placeholders, and a catalogue stored
 * earlier must stay as it was.
 */
#include "support/journey.h"

#include <sys/resource.h>

#include <csignal>

namespace corvena {
namespace {

constexpr auto networkError = "Network Error !";

/// While the subscription lasts, no file of this process can grow beyond `bytes`, as on a disk that is full.
Subscription limitFileSize(rlim_t bytes) {
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // By default this signal ends the process when a file meets the limit. It is ignored before
    // the limit is set, so that the write fails with an error instead.
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, because a process without privileges could not raise it
    // again when the former limit is restored.
    const rlimit limit{bytes, former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    return Subscription([former, formerHandler] {
        setrlimit(RLIMIT_FSIZE, &former);
        std::signal(SIGXFSZ, formerHandler);
    });
}

class DataFolder : public Journey {
protected:
    void expectSyncFails(const QString& intro) {
        app->until(intro);
        app->wait(3500ms);
        EXPECT_THAT(texts(), Contains(networkError));
        app->tapText("Ok");
        app->until(scene::splash);
    }

    // Thumbnails have names that end in L.jpg, so none of those may appear, and no alert may
    // either.
    void expectPlaceholdersInLists() {
        for (const char* list : {scene::businessListing, scene::allPromotions, scene::beachList}) {
            SCOPED_TRACE(list);
            launch(list);
            mydata().choiceID = "8";
            mydata().choice2 = "Costa Norte";
            app->wait(20s);
            EXPECT_THAT(images(), Contains(Has("qmark.png")));
            EXPECT_THAT(images(), Not(Contains(Has("L.jpg"))));
            EXPECT_EQ(alert(), "");
        }
    }
};

TEST_F(DataFolder, ThatCannotBeWrittenGivesTheErrorBoxAndPlaceholders) {
    // Permissions wouldn't stop root, but a file in the folder's place does.
    options.host.dataDir = dataDir.filePath("taken");
    // Opening creates the file, which closes again at the end of the statement and stays in the
    // folder's place.
    ASSERT_TRUE(QFile(options.host.dataDir).open(QIODevice::WriteOnly));
    launch(scene::firstRunIntro);
    expectSyncFails(scene::firstRunIntro);
    expectPlaceholdersInLists();
}

TEST_F(DataFolder, ThatIsFullFromTheStartGivesTheSameAndRecoversWithRoom) {
    Subscription full = limitFileSize(100);
    launch(scene::firstRunIntro);
    expectSyncFails(scene::firstRunIntro);
    expectPlaceholdersInLists();
    EXPECT_THAT(QDir(documentPath("")).entryList({"*.jpg*", "*.png*"}), IsEmpty())
        << "Part of a file was kept.";

    // No table was stored, so this is a first run still.
    EXPECT_FALSE(QFile::exists(documentPath("kelmor.sqlite")));
    // Assigning an empty subscription ends the old one and with it the limit, which is why this
    // variable is not const.
    full = {};
    launch();
    app->until(scene::settings);
    app->tap("options1");
    app->until(scene::firstRunIntro);
    app->wait(19s);
    app->tap("wButton");
    app->until(scene::destinationChooser);
}

TEST_F(DataFolder, ThatFillsUpDuringAnUpdateKeepsTheCatalogueWhole) {
    syncCatalogue();
    // The catalogue is opened anew for each reading, so the comparison is with what is on the
    // disk.
    const auto stored = [this] {
        const Catalogue catalogue(platform().files);
        return std::tuple(catalogue.storedVersion(), catalogue.categories(2, island::both),
                          catalogue.subcategories("8", 2, island::both));
    };
    launch();
    const auto before = stored();
    // With an empty list the later comparisons would prove little.
    ASSERT_THAT(std::get<2>(before), Not(IsEmpty()));
    publisher.setCatalogueVersion(2);
    // One record is a little over 300 bytes, and 3501 of them make about 1.1 MB.
    const QByteArray title = R"(["8","2",")" + QByteArray(300, 'x') + R"("])";
    publisher.answer("1dload1n.php", '[' + (title + ',').repeated(3500) + title + ']');

    // No room at all, room for part of a journal, and room for all but the new titles.
    const auto size = static_cast<rlim_t>(QFileInfo(documentPath("kelmor.sqlite")).size());
    // The limit holds for each file by itself, not for their sum. Each round's limit ends with the
    // round, and as the update failed, the next launch tries it again.
    for (const rlim_t room : {rlim_t{0}, rlim_t{6000}, 2 * size}) {
        SCOPED_TRACE(room);
        const Subscription full = limitFileSize(room);
        launch();
        expectSyncFails(scene::updateIntro);
        EXPECT_EQ(stored(), before);
    }
}

} // namespace
} // namespace corvena
