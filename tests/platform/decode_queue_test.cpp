/*
 * Checks in which order pictures are decoded and how much memory their tasks may claim, by holding
 * each task until the test lets it go. A new file passes through two tasks: one judges its
 * content, the next decodes it. Each claims part of a common budget and occupies a worker while it
 * runs. HeldDecodes can replace a task's work, so failures and huge pictures need no real files to
 * cause them. Tests wait for the queue's state after letting go, as the work ends on other
 * threads.
 */
#include "platform/display/stage.h"
#include "support/bare_platform.h"
#include "support/held_decodes.h"
#include "support/picture_files.h"

namespace corvena {
namespace {

using Outcome = DecodeQueue::Outcome;
using Wanted = DecodeQueue::Wanted;

/// Work that comes to `outcome` without reading the file.
DecodeQueue::Work comesTo(const Outcome& outcome) {
    // Copies the outcome into the closure, since the work runs after this function has returned.
    return [outcome](const Wanted&, const StopFlag&) { return outcome; };
}

/// Work that draws the file as a picture of one colour, at the size wanted.
Outcome drawn(const Wanted& wanted, const StopFlag&) {
    QImage image(wanted.wanted, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

/// Pictures whose tasks wait on the workers until the test lets each go.
class Decodes : public BarePlatform {
protected:
    /// A stored picture, 50 units square, whose top left corner is at `at`.
    Item picture(const QString& name, QPointF at, const QByteArray& content = pngFile({200, 200})) {
        // The file is written once per name, so asking again for the same name uses the stored
        // content and ignores the argument.
        const File file = File::document(name);
        if (!platform.files.exists(file)) {
            EXPECT_TRUE(platform.files.write(file, content));
        }
        return controls.image(name, {file, {at, QSizeF(50, 50)}});
    }
    /// The files whose tasks are under way, in the order they went to the workers.
    [[nodiscard]] QStringList running() const {
        QStringList names;
        for (const QString& key : queue.inspect().running)
            names.append(key.section(u'/', -1).section(u' ', 0, 0));
        return names;
    }
    /// Lets the items that were removed go, and the queue hear of it.
    static void forgetTheRemoved() {
        // Deferred deletions have to be asked for by type, as a plain sendPostedEvents() does not
        // deliver them outside an event loop. The second call then delivers whatever the deletions
        // posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
    }

    DecodeQueue& queue = Stage::of(layer)->pictures().decodes();
    // Declared after the queue because it is built from it; it is also destroyed first.
    HeldDecodes held{queue};
};

TEST_F(Decodes, PicturesOnScreenGoFirstAndOfThoseTheLatestAsked) {
    // These two occupy both workers, so the four pictures that follow have to queue and their
    // order can be seen.
    const std::vector<Item> busy{picture("busy1.png", {0, 0}), picture("busy2.png", {60, 0})};
    ASSERT_EQ(running(), QStringList({"busy1.png", "busy2.png"}));
    // Those below the screen, though in the window, are asked for last.
    const std::vector<Item> waiting{picture("shown1.png", {0, 60}), picture("shown2.png", {60, 60}),
                                    picture("below1.png", {0, 2000}), picture("below2.png", {0, 2060})};
    QStringList started;
    while (started.size() < 4) {
        const QStringList before = running();
        ASSERT_FALSE(before.isEmpty());
        // Answering with a finished image at the judging stage ends the picture in one step.
        // Letting busy1 go starts shown2, busy2 starts shown1, and then the two below follow, the
        // later one first.
        held.letGo(before.front(), drawn);
        // Waits until the freed worker has taken its next task; before that, the last entry would
        // not be the newcomer.
        ASSERT_TRUE(waitFor([&] { return !running().contains(before.front()) && running().size() == 2; }))
            << before.join(' ').toStdString();
        started.append(running().back());
    }
    EXPECT_EQ(started, QStringList({"shown2.png", "shown1.png", "below2.png", "below1.png"}));
}

TEST_F(Decodes, WhatATaskClaimsIsHeldWhileItRunsAndGivenBackHoweverItEnds) {
    const QByteArray content = pngFile({200, 200});
    const auto shape = std::get<PictureShape>(verdictOn(content));
    const qreal density = platform.display.metrics().density;
    // Decoding claims the file's bytes plus what the decoder needs for this shape at its drawn
    // size, 50 units times the screen's density in pixels.
    const qint64 decodeClaimed = content.size() + decodeClaim(shape, (QSizeF(50, 50) * density).toSize());
    const struct {
        const char* how;
        DecodeQueue::Work work;
        // Whether the item is still there when its decode is let go.
        bool isWanted = true;
        // Whether the file remains stored afterwards. Among these cases, just the corrupt picture
        // loses its file; lack of memory is no fault of the file.
        bool isKept = true;
    } cases[] = {
        {"drawn", DecodeQueue::judgeOrDecode},
        {"its own fault", comesTo(PictureFailure::Corrupt), true, false},
        {"memory that a decode could not have", comesTo(PictureFailure::Unavailable)},
        {"an allocation that throws", outOfMemory},
        {"changed meanwhile, yet the same", comesTo(ChangedMeanwhile())},
        {"stopped, as nobody waits for it", DecodeQueue::judgeOrDecode, false},
    };
    int each = 0;
    for (const auto& [how, work, isWanted, isKept] : cases) {
        SCOPED_TRACE(how);
        // A new file for each case, so that nothing known from an earlier one lets it skip the
        // judging.
        const QString name = QString("photo%1.png").arg(++each);
        const Item item = picture(name, {0, 0}, content);
        ASSERT_EQ(running(), QStringList(name));
        EXPECT_EQ(queue.inspect().budgetLeft, queue.inspect().wholeBudget - content.size()) << "Judging it.";
        // Without replacement work the real judging runs. The second arrival is the decode, held
        // in its turn, which is why the claims can be read calmly below.
        held.letGo(name);
        ASSERT_TRUE(waitFor([&] { return held.arrived(name) == 2; }));
        ASSERT_EQ(running(), QStringList(name));
        EXPECT_EQ(queue.inspect().busyWorkers, 1);
        EXPECT_EQ(queue.inspect().budgetLeft, queue.inspect().wholeBudget - decodeClaimed) << "Decoding it.";

        if (!isWanted) {
            // Removing the item does not take a running task out of the queue. The task is told to
            // stop, and its claim lasts until it ends.
            item.remove();
            forgetTheRemoved();
            EXPECT_EQ(queue.size(), 1) << "It is under way, to stop.";
        }
        // Written on a worker and read here, hence atomic. The wait for an empty queue makes sure
        // that the work has stored it before it is compared.
        std::atomic<bool> toldToStop = false;
        held.letGo(name, [&toldToStop, work = work](const Wanted& wanted, const StopFlag& stop) {
            toldToStop = stop.load();
            return work(wanted, stop);
        });
        ASSERT_TRUE(waitFor([&] { return queue.size() == 0; }));
        EXPECT_EQ(toldToStop, !isWanted);
        EXPECT_EQ(queue.inspect().busyWorkers, 0);
        EXPECT_EQ(queue.inspect().budgetLeft, queue.inspect().wholeBudget);
        EXPECT_EQ(platform.files.exists(File::document(name)), isKept);
        // In the unwanted case the item has already been removed above.
        if (isWanted)
            item.remove();
    }
}

// Each of the two pictures is given a shape with 513 * 513 * 4 * 64 * 2 = 134,742,528 bytes of
// coefficients. One decode fits the budget, two do not, so the second must wait without holding a
// worker and start when the first gives its claim back.
TEST_F(Decodes, DecodeThatDoesNotFitTheBudgetNowWaitsForRoom) {
    // What the largest JPEG of print colours holds of its coefficients, whatever size it is drawn at.
    const PictureShape large{.format = PictureFormat::Jpeg,
                             .size = pictureBudget,
                             .components = 4,
                             .frameCoefficientBytes = qint64{513} * 513 * 4 * 64 * 2};
    // The test rests on this: if two claims fitted together, nothing would have to wait.
    ASSERT_GT(2 * decodeClaim(large, {100, 100}), queue.inspect().wholeBudget);
    const Item first = picture("first.png", {0, 0});
    // Replaces the judging, so the small stored file passes for the large one from here on.
    held.letGo("first.png", comesTo(large));
    ASSERT_TRUE(waitFor([&] { return held.arrived("first.png") == 2; }));
    const Item second = picture("second.png", {60, 0});
    ASSERT_EQ(running(), QStringList({"first.png", "second.png"}));
    held.letGo("second.png", comesTo(large));
    // Judged but without room, the second leaves the running tasks and stays in the queue, so the
    // size is still 2 while one worker is busy.
    ASSERT_TRUE(waitFor([&] { return running() == QStringList("first.png"); }));
    EXPECT_EQ(queue.size(), 2) << "The second waits.";
    EXPECT_EQ(queue.inspect().busyWorkers, 1);

    held.letGo("first.png", drawn);
    ASSERT_TRUE(waitFor([&] { return held.arrived("second.png") == 2; }));
    EXPECT_EQ(running(), QStringList("second.png"));
    // Drawn whole, the first's shape is known: asked for at another size, it waits as well.
    const Item larger = controls.image("larger", {File::document("first.png"), {{0, 60}, QSizeF(80, 80)}});
    EXPECT_EQ(queue.size(), 2) << "The larger first waits.";
    EXPECT_EQ(running(), QStringList("second.png"));
    held.letGo("second.png", drawn);
    // The third arrival is the larger decode: one judging and one decode came before it, and the
    // file is not judged again.
    ASSERT_TRUE(waitFor([&] { return held.arrived("first.png") == 3; }));
    EXPECT_EQ(running(), QStringList("first.png"));
    held.letGo("first.png", drawn);
    ASSERT_TRUE(waitFor([&] { return queue.size() == 0; }));
    // Waiting must not mix up the pictures: each item ends with its own file, and the two sizes of
    // the first share one.
    EXPECT_EQ(drawnFileName(first), "first.png");
    EXPECT_EQ(drawnFileName(second), "second.png");
    EXPECT_EQ(drawnFileName(larger), "first.png");
}

// The item goes while its file of zero bytes is being judged. The result then has nobody to go to,
// and the task must still free its worker and its claim.
TEST_F(Decodes, ItemRemovedWhileItsEmptyFileIsJudgedLeavesNothingBehind) {
    const Item item = picture("empty.png", {0, 0}, "");
    ASSERT_EQ(running(), QStringList("empty.png"));
    item.remove();
    forgetTheRemoved();
    // Let go once, with the real judging: no decode may follow, or it would be held and the queue
    // would never empty.
    held.letGo("empty.png");
    ASSERT_TRUE(waitFor([&] { return queue.size() == 0; }));
    EXPECT_EQ(queue.inspect().busyWorkers, 0);
    EXPECT_EQ(queue.inspect().budgetLeft, queue.inspect().wholeBudget);
}

} // namespace
} // namespace corvena
