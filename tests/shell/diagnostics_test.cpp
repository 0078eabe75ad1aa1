/*
 * Tests the diagnostic aids: the lines of the performance overlay, the copying of information
 * files, and both as modules of the running app. The first two are tried alone, with times and
 * folders made up for the test. The last launches the app through Journey and checks its texts,
 * files and touches.
 */
#include "shell/older/copy_info_files.h"
#include "shell/older/performance_output.h"
#include "support/journey.h"

#include <QDir>

namespace corvena {
namespace {

TEST(Overlay, LinesShowTheRateItsRecentMinimumAndTheMemory) {
    FrameRates rates;
    Millis now = 5000ms;
    EXPECT_EQ(rates.lineAt(now), "FPS: 000(min: 000)");
    // The first line has no earlier frame and counts as 0. These 28 frames of 17 ms give 1000 / 17
    // = 58.8, shown as 058 without rounding up.
    for (int frame = 2; frame < 30; ++frame)
        std::ignore = rates.lineAt(now += 17ms);
    // This is the 30th sample, so the 0 of the first still sets the minimum.
    EXPECT_EQ(rates.lineAt(now += 16ms), "FPS: 062(min: 000)");
    EXPECT_EQ(rates.lineAt(now += 16ms), "FPS: 062(min: 058)") << "The first sample has left the last 30.";
    EXPECT_EQ(rates.lineAt(now), "FPS: 1000(min: 058)") << "Two frames share a millisecond.";

    EXPECT_EQ(memoryLine(12'500'000), "Mem: 012.500000 mb");
}

TEST(CopyInfoFiles, ReplacesOldCopiesByteForByteAndSkipsWhatItCannotCopy) {
    const QTemporaryDir resources;
    const QTemporaryDir data;
    QDir(resources.path()).mkdir("Documents");
    for (const QString name : {"intro2_es", "intro2a_es", "info1_en", "info3_it"}) {
        QFile source(resources.filePath("Documents/" + name + ".txt"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        // Windows line ends and a byte that is not valid UTF-8 would both suffer if the copy went
        // through text.
        source.write(name.toUtf8() + "\r\n\xff");
    }
    const Files files(resources.path(), data.path());
    const QDir documents(data.filePath("documents"));
    // Longer than its replacement, so a copy that did not truncate would leave a tail behind.
    files.write(File::document("intro2_es.txt"), "an older and longer copy");
    // A folder with the name of a target makes that one copy fail; the others must still arrive.
    documents.mkdir("info1_en.txt");

    copyInfoFiles(files);

    EXPECT_THAT(documents.entryList(QDir::Files), ElementsAre("info3_it.txt", "intro2_es.txt"));
    EXPECT_EQ(files.read(File::document("intro2_es.txt")), QByteArray("intro2_es\r\n\xff"));
}

using DiagnosticModules = Journey;

TEST_F(DiagnosticModules, LoadOnceARunAndTheOverlayLetsTouchesPass) {
    options.modules = {"fps", "copyInfoFiles", "fps"};
    launch(scene::deviceInformation);
    EXPECT_THAT(texts(), ElementsAre("0", "0"));
    // The module fps is listed twice but listens once.
    EXPECT_EQ(platform().clock.frameListeners(), 1);
    app->settle();
    EXPECT_THAT(QDir(documentPath({})).entryList({"in*.txt"}), testing::SizeIs(20));

    // With the file gone, a second run of the module would write it again, so its absence shows
    // that load did nothing.
    QFile::remove(documentPath("info1_en.txt"));
    app->application.modules.load("copyInfoFiles");
    app->settle();
    EXPECT_FALSE(QFile::exists(documentPath("info1_en.txt")));

    mydata().lastPage = scene::olderHelp;
    app->wait(100ms);
    EXPECT_GT(platform().display.textureMemory(), 0);
    EXPECT_THAT(texts(), Contains(memoryLine(platform().display.textureMemory())));
    // The tap is aimed at the overlay's own line, yet the page beneath receives it and moves on.
    app->tapText("FPS: ");
    app->until(scene::olderHelp);
}

} // namespace
} // namespace corvena
