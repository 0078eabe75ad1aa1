/*
 * Draws captions, pictures and shapes on a bare platform and checks what comes of them: the drawn
 * items' properties, the sightings that the pilot reports, or the colour of single pixels.
 * Pictures take the longest path, as a file is written, an item asks for it and workers decode it
 * while the test runs on. So `pilot.settle()` or a wait on the number of decodes stands before the
 * checks, except where a test looks at the time before a decode ends or at a picture already
 * known. Larger screens use the same fixture with a size in pixels.
 */
#include "platform/display/picture_item.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "support/bare_platform.h"
#include "support/caught_warnings.h"
#include "support/held_decodes.h"
#include "support/picture_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTextLayout>

#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvena {
namespace {

using Drawing = BarePlatform;

TEST_F(Drawing, MarkupStaysPlainText) {
    const Text plain = addText(layer, {"ab", {0, 0, 320, 0}});
    const Text marked = addText(layer, {"<h1>a<br>b</h1>", {0, 100, 320, 0}});
    // Were the tags honoured, `<br>` would make a second line and the heading larger type; equal
    // heights show that both were laid out alike.
    EXPECT_EQ(marked.rect().height(), plain.rect().height());
}

/// What a caption draws: its text and font as fitted, where the caption keeps those it was given.
Item drawnOf(const Text& caption) {
    // The drawing item is the caption's first child. A caption without children must not come
    // here, as `front()` needs a list that is not empty.
    return Item(caption.native()->childItems().front());
}

TEST_F(Drawing, CaptionShrinksWithWholeWordsAndBreaksOnlyAWordStillTooWide) {
    const struct {
        QString text;
        qreal width;
        int lines;
        // True where the drawn font must come out below the 13 pixels asked for.
        bool shrinks;
        // True where some of the text finds no room even after shrinking.
        bool cut;
    } cases[] = {
        {"Bars & Cafés", 90, 1, false, false},
        {"Ferienwohnungen", 90, 1, true, false},
        {"Sehenswürdigkeiten", 60, 2, true, false},
        {"Ferienwohnungsvermietung", 50, 3, true, false},
        {QString("Sehenswürdigkeiten ").repeated(20), 90, 3, true, true},
    };
    for (const auto& [text, width, lines, shrinks, cut] : cases) {
        const Text caption = addText(layer, {.text = text, .rect = {0, 0, width, 38}, .size = 13});
        const std::vector<Sighting> seen = pilot.screen().texts;
        // The caption of the round before was removed, so this one is alone on the screen.
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].cut, cut) << text.toStdString();
        EXPECT_EQ(caption.get("lineCount").toInt(), lines) << text.toStdString();
        const int size = drawnOf(caption).get("font").value<QFont>().pixelSize();
        EXPECT_EQ(size < 13, shrinks) << text.toStdString();
        // Shrinking stops at 9. The word repeated twenty times would need still smaller type, and
        // is cut instead.
        EXPECT_GE(size, 9) << text.toStdString();
        caption.remove();
    }
}

/// The lines of a caption as they are drawn: a line that ends where a word breaks ends in a hyphen.
QStringList linesOf(const Text& caption) {
    const Item drawn = drawnOf(caption);
    const QString text = drawn.get("text").toString();
    // The layout gets the drawn item's own text, font, wrap mode and inner width, so that its
    // lines end where the item's do.
    QTextLayout layout(text, drawn.get("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(drawn.get("wrapMode").toInt()));
    layout.setTextOption(option);
    // Padding takes room from the text, so only what is left between both sides counts.
    const qreal width =
        drawn.rect().width() - drawn.get("leftPadding").toReal() - drawn.get("rightPadding").toReal();
    QStringList lines;
    layout.beginLayout();
    // A line needs its width before its start and length are read, since the width decides where
    // it ends. Once the text is used up, `createLine()` gives an invalid line and the loop stops.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString drawn = text.mid(line.textStart(), line.textLength());
        // A soft hyphen marks a place where a word may break, and shows only at the end of a line.
        // With ¦ for it, "Ferien¦wohnungs¦" becomes "Ferienwohnungs-": the last one turns into a
        // hyphen, the others go. Trimming then takes off the space at which a line ended between
        // two words.
        if (drawn.endsWith(QChar::SoftHyphen))
            drawn.back() = u'-';
        lines.append(drawn.remove(QChar::SoftHyphen).trimmed());
    }
    layout.endLayout();
    return lines;
}

TEST_F(Drawing, CaptionFollowsABoundTextAfterAWordBrokeAndKeepsWhatItWasGiven) {
    // The engine that makes every caption makes this one too, so that it finds the caption's type.
    const Text other = addText(layer, {"other", {}});
    QQmlComponent component(qmlEngine(other.native()));
    other.remove();
    // `text: given` is a binding, which an assignment to `text` in QML would end. A caption that
    // stored its broken text there would no longer hear of a change to `given`. The URL serves as
    // the base for names used in the component.
    component.setData(R"(import QtQuick
        Caption {
            property string given: "Ferienwohnungsvermietung"
            text: given
            width: 50
            height: 60
            font.pixelSize: 13
            shrinks: true
        })",
                      QUrl("qrc:/platform/qml/BoundCaption.qml"));
    auto* made = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    const Text caption(adopt(layer, made, {}));
    EXPECT_THAT(texts(), ElementsAre("Ferienwohnungsvermietung"));
    EXPECT_EQ(caption.get("text").toString(), "Ferienwohnungsvermietung");
    EXPECT_EQ(caption.get("font").value<QFont>().pixelSize(), 13);
    caption.set("given", "Bars");
    EXPECT_THAT(texts(), ElementsAre("Bars"));
    // From long to short and back to long, so the break has to be worked out afresh and not only
    // when the caption is made.
    caption.set("given", "Ferienwohnungsvermietung");
    EXPECT_EQ(linesOf(caption).size(), 3) << "The word breaks once more.";
}

TEST_F(Drawing, AWordBrokenAcrossLinesShowsAHyphenAndLeavesThreeLettersOnEachLine) {
    const QFontMetricsF metrics(fontFor(layer, {}, 9)); // The least size, at which words break.
    // A box as wide as `widest` is at that size.
    const auto asWideAs = [&](const QString& widest) {
        // Rounded up so that the fragment does not miss its room by part of a unit: 48.2 becomes
        // 49.
        return QSizeF(std::ceil(metrics.horizontalAdvance(widest)), 60);
    };
    // A box often holds more than the first line expected of it. "Sehenswürdig" would fit, yet the
    // break must fall after "Sehens", where the two parts of the compound meet, and not where the
    // line is fullest.
    const struct {
        QString text;
        QSizeF box;
        QStringList lines; ///< Where the break must fall; empty where any good break will do.
    } cases[] = {
        {"Sehenswürdigkeiten", asWideAs("Sehenswürdig"), {"Sehens-", "würdigkeiten"}},
        {"Ferienwohnungsvermietungen", asWideAs("Ferienwohnungsver"), {"Ferienwohnungs-", "vermietungen"}},
        {"Immobilienvermittlung", asWideAs("Immobilienv"), {"Immobilien-", "vermittlung"}},
        {"Bars & Cafés", asWideAs("Bars &"), {"Bars &", "Cafés"}},
        {"Mallorquinischpaellapfanne", asWideAs("Mallorqui"), {}},
        {"Strandkorbvermietungstarif am Hafen", asWideAs("Strandkorb"), {}},
        // Evened out, not a full line and a stub.
        {"Autovermietungen", {76, 30}, {"Autoverm-", "ietungen"}},
        {"Nachtleben und Diskotheken", {50, 60}, {}},
        // Whole at a smaller size, and broken at the seam there.
        {"Ferienwohnungsvermietung und Hotels", {82, 34}, {"Ferienwohnungs-", "vermietung und", "Hotels"}},
    };
    for (const auto& [text, box, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        const Text caption = addText(layer, {.text = text, .rect = {{0, 0}, box}, .size = 13});
        ASSERT_EQ(pilot.screen().texts.size(), 1);
        EXPECT_FALSE(pilot.screen().texts[0].cut);
        // The sighting reports the text as it was given, without the hyphens of its breaks.
        EXPECT_THAT(texts(), ElementsAre(text));
        const QStringList lines = linesOf(caption);
        // Removed before the checks on its lines, as the next round again expects a single text on
        // the screen.
        caption.remove();
        if (!expected.isEmpty()) {
            EXPECT_EQ(lines, expected);
        }
        // Lines joined again give the text back only where every break inside a word shows its hyphen.
        QString joined = lines.value(0);
        // "Ferienwohnungs-", "vermietung und", "Hotels" joins like this: the hyphen is chopped and
        // "vermietung und" follows directly, then a space and "Hotels". A word broken without a
        // hyphen would get a space in its middle and no longer equal the text.
        for (qsizetype line = 1; line < lines.size(); ++line) {
            if (joined.endsWith(u'-')) {
                joined.chop(1);
                // Only the piece of the broken word counts, not its whole line. If `joined` ended
                // in "am Haf", the piece would be "Haf", which just passes with three letters. The
                // next line is measured up to its first space.
                EXPECT_GE(joined.section(u' ', -1).size(), 3) << lines[line - 1].toStdString();
                EXPECT_GE(lines[line].section(u' ', 0, 0).size(), 3) << lines[line].toStdString();
            } else {
                joined.append(u' ');
            }
            joined.append(lines[line]);
        }
        EXPECT_EQ(joined, text);
    }
}

TEST_F(Drawing, CaptionCutForWantOfRoomStillBreaksAtTheSeam) {
    // The same text and width as the case above that fits into a height of 34. With 6 units less
    // it is cut, but the breaks must stay where they were.
    const Text caption =
        addText(layer, {.text = "Ferienwohnungsvermietung und Hotels", .rect = {0, 0, 82, 28}, .size = 13});
    ASSERT_EQ(pilot.screen().texts.size(), 1);
    EXPECT_TRUE(pilot.screen().texts[0].cut);
    EXPECT_THAT(linesOf(caption), ElementsAre("Ferienwohnungs-", "vermietung und", "Hotels"));
}

TEST_F(Drawing, PictureReplacedOnDiskShowsItsNewContent) {
    const File file = File::document("photo.jpg");
    for (const QColor color : {Qt::red, Qt::blue}) {
        // Both rounds use one path, so a picture remembered by its name alone would still be red
        // in the second.
        paint(file, color);
        controls.image("photo", {file, {0, 0, 50, 50}});
        pilot.settle();
        EXPECT_EQ(colorAt({25, 25}), color);
    }
}

TEST_F(Drawing, BrokenPictureGivesWayToItsFallback) {
    const File file = File::document("photo.jpg");
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    // The signature and header of a PNG take 8 + 25 = 33 bytes, so 40 bytes hold its start and
    // none of its pixels. `first(40)` needs a file at least that long, so the fallback has to be
    // painted before.
    const QByteArray halfAPicture = platform.files.read(fallback).value_or("").first(40);
    // Nothing at all, a picture that breaks off, a JPEG's first bytes with text after them, and an
    // SVG, which is well formed but not accepted as a picture here.
    for (const QByteArray& content :
         {QByteArray(), halfAPicture, QByteArray("\xff\xd8 no jpeg"),
          QByteArray("<svg width='9' height='9'><rect width='9' height='9'/></svg>")}) {
        platform.files.write(file, content);
        controls.image("photo", {file, {0, 0, 50, 50}, fallback});
        pilot.settle();
        EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre("qmark.png")) << content.toStdString();
    }
    // Without a fallback the item draws nothing.
    controls.image("photo", {file, {0, 0, 50, 50}});
    pilot.settle();
    EXPECT_THAT(pilot.screen().images, IsEmpty());
}

TEST_F(Drawing, PictureLargerThanTheBudgetIsNone) {
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    // The limit is 4096 for each side by itself, not for the area: 4096 x 8 is drawn, while 4097 x
    // 1 is refused although it has far fewer pixels.
    const std::tuple<const char*, QSize, const char*> cases[] = {{"png", {4096, 1}, "photo"},
                                                                 {"png", {4097, 1}, "qmark.png"},
                                                                 {"png", {1, 4097}, "qmark.png"},
                                                                 {"jpeg", {4096, 8}, "photo"},
                                                                 {"jpeg", {8, 4097}, "qmark.png"}};
    for (const auto& [format, size, shown] : cases) {
        SCOPED_TRACE(testing::Message() << format << ' ' << size.width() << 'x' << size.height());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The name has no suffix from which Qt could tell the format, so it is passed along.
        ASSERT_TRUE(image.save(platform.files.path(File::document("photo")), format));
        controls.image("photo", {File::document("photo"), {0, 0, 50, 50}, fallback});
        pilot.settle();
        EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre(shown));
    }
}

TEST_F(Drawing, PictureIsDecodedOnceForEachVersionOfItsFile) {
    // Of one size, as a decoder reads nothing after a picture's end.
    const auto picture = [this](const QColor& color) {
        paint(File::document("painted.png"), color);
        // Pads with zeros to 200 bytes but does not shorten a longer file. Should the two colours
        // come out at different lengths, the check of `st_size` below stops the test.
        return platform.files.read(File::document("painted.png")).value().leftJustified(200, '\0');
    };
    const File file = File::document("photo.png");
    ASSERT_TRUE(platform.files.write(file, picture(Qt::red)));
    const QByteArray blue = picture(Qt::blue);
    const QByteArray path = QFile::encodeName(platform.files.path(file));
    struct stat before {};
    ASSERT_EQ(::stat(path, &before), 0);
    ASSERT_EQ(before.st_size, blue.size());
    controls.image("photo", {file, {0, 0, 50, 50}});
    pilot.settle();
    EXPECT_EQ(colorAt({25, 25}), Qt::red);

    // Rewritten in place with its size and time kept, it looks like the version that was decoded.
    QFile rewritten(path);
    // ReadWrite neither truncates the file nor makes a new one, so the inode stays, and writing
    // equally many bytes keeps the length.
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite) && rewritten.write(blue) == blue.size());
    rewritten.close();
    // Set after closing, as a write flushed later would move the modification time again. The
    // change time cannot be set back like this, so red below also shows that it plays no part in
    // telling versions apart.
    const timespec times[] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path, times, 0), 0);
    controls.image("photo", {file, {0, 0, 50, 50}});
    pilot.settle();
    // The file holds blue by now; red proves that the earlier decode was used again.
    EXPECT_EQ(colorAt({25, 25}), Qt::red);

    // One nanosecond is the smallest step there is, so versions must be compared at full precision
    // and not by the second.
    const timespec later[] = {before.st_atim, {before.st_mtim.tv_sec, before.st_mtim.tv_nsec + 1}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path, later, 0), 0);
    controls.image("photo", {file, {0, 0, 50, 50}});
    pilot.settle();
    EXPECT_EQ(colorAt({25, 25}), Qt::blue);
}

TEST_F(Drawing, DownloadedPictureShowsOnceDecodedAndAtOnceWhenKnown) {
    const File file = File::document("photo.png");
    paint(file, Qt::red);
    const Item first = controls.image("first", {file, {0, 0, 50, 50}});
    EXPECT_EQ(drawnFileName(first), "") << "It is still being decoded.";
    EXPECT_EQ(platform.display.decodingPictures(), 1);
    pilot.settle();
    EXPECT_EQ(drawnFileName(first), "photo.png");
    EXPECT_EQ(colorAt({25, 25}), Qt::red);

    const Item second = controls.image("second", {file, {50, 0, 50, 50}});
    EXPECT_EQ(drawnFileName(second), "photo.png") << "Decoded at that size, it shows in the same frame.";
    // One that goes before its picture is ready is left alone when the picture comes.
    controls.image("gone", {file, {0, 100, 80, 80}}).remove();
    // No picture of 80 x 80 was decoded yet, so this one had to start a decode, which still counts
    // after its item has gone.
    EXPECT_EQ(platform.display.decodingPictures(), 1);
    pilot.settle();
    EXPECT_EQ(platform.display.decodingPictures(), 0);
    EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre("photo.png", "photo.png"));
}

TEST_F(Drawing, PictureDrawnLargerIsDecodedAgainAtItsSize) {
    QImage large(1000, 1000, QImage::Format_RGB32);
    large.fill(Qt::green);
    ASSERT_TRUE(large.save(platform.files.path(File::document("photo.png"))));
    const qreal density = platform.display.metrics().density;
    // The small one comes first: what was decoded for 50 must not be stretched to serve 200.
    for (const qreal side : {50, 200}) {
        const Item image = controls.image("photo", {File::document("photo.png"), {0, 0, side, side}});
        pilot.settle();
        const auto* drawn = qobject_cast<const PictureItem*>(image.native());
        ASSERT_TRUE(drawn);
        // Four bytes for each pixel. At a density of 2, a side of 200 takes 400 x 400 x 4 = 640000
        // bytes; a broken pixel is dropped from each side before multiplying.
        EXPECT_EQ(drawn->byteSize(), qint64(side * density) * qint64(side * density) * 4) << side;
    }
}

TEST_F(Drawing, PicturesRememberedAreFewWhateverTheirSize) {
    platform.files.write(File::document("broken.png"), "no picture");
    // Each round asks for a name that has no file and for a broken picture at another height, from
    // 0.1 to 60 units. That makes up to 1200 things to remember, far above the 256 allowed.
    for (int each = 1; each <= 600; ++each) {
        controls.image("missing", {File::document(QString("missing%1.png").arg(each)), {0, 0, 50, 50}})
            .remove();
        controls.image("broken", {File::document("broken.png"), {0, 0, 50, each / 10.0}}).remove();
    }
    pilot.settle();
    // A missing or broken picture has no pixels to count, so a limit in bytes alone would let such
    // entries pile up.
    EXPECT_LE(Stage::of(layer)->pictures().remembered(), 256);
}

TEST_F(Drawing, StoredFileThatIsNoPictureIsRemovedSoThatItCountsAsAbsent) {
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    const QByteArray png = pictureBytes(Qt::red);
    // A PNG closes with an IEND chunk of 12 bytes, so the first variant lacks only its end. In the
    // second the name of the data chunk is changed and no longer agrees with the chunk's checksum.
    for (const QByteArray& broken : {png.first(png.size() - 12), QByteArray(png).replace("IDAT", "IDAt")}) {
        const File file = File::document("photo.png");
        ASSERT_TRUE(platform.files.write(file, broken));
        controls.image("photo", {file, {0, 0, 50, 50}, fallback});
        pilot.settle();
        EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre("qmark.png"));
        EXPECT_FALSE(platform.files.exists(file));
    }
    // Only the file that failed goes; the one drawn in its place stays.
    EXPECT_TRUE(platform.files.exists(fallback));
}

TEST_F(Drawing, PictureWhoseFileIsALinkIsNeverDrawnFromWhereItLeads) {
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    const QTemporaryDir outside;
    const QString target = outside.filePath("outside.png");
    const QByteArray picture = pictureBytes(Qt::red);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write(picture) == picture.size());
    written.close();
    const File file = File::document("photo.png");
    // The link has an ordinary name and leads to a good picture, so being a link is the one reason
    // left to refuse it.
    ASSERT_TRUE(QFile::link(target, platform.files.path(file)));
    controls.image("photo", {file, {0, 0, 50, 50}, fallback});
    pilot.settle();
    EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre("qmark.png"));
    // Read again by its own path, which would show a removal or a write that had gone through the
    // link.
    QFile untouched(target);
    EXPECT_TRUE(untouched.open(QIODevice::ReadOnly) && untouched.readAll() == picture);
}

TEST_F(Drawing, PictureReplacedByOneOfAnotherShapeIsDrawnAsItIsNow) {
    const File file = File::document("photo.png");
    const std::pair<QSize, QColor> versions[] = {{{16, 16}, Qt::red}, {{40, 20}, Qt::blue}};
    for (const auto& [size, colour] : versions) {
        ASSERT_TRUE(platform.files.write(file, pngOf(size, colour)));
        controls.image("photo", {file, {0, 0, 50, 50}});
        pilot.settle();
        EXPECT_EQ(colorAt({25, 25}), colour);
    }
    // Broken files are removed, so a file that is still there was not taken for damaged when its
    // shape changed from 16 x 16 to 40 x 20.
    EXPECT_TRUE(platform.files.exists(file));
}

TEST_F(Drawing, EmptyFileAskedForByTwoItemsAtOnceIsRemovedOnce) {
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    const File file = File::document("photo.png");
    ASSERT_TRUE(platform.files.write(file, ""));
    controls.image("first", {file, {0, 0, 50, 50}, fallback});
    // Asked for before anything has settled, so two items depend on one file when it turns out to
    // be empty, and both must get the fallback.
    controls.image("second", {file, {60, 0, 50, 50}, fallback});
    pilot.settle();
    EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre("qmark.png", "qmark.png"));
    EXPECT_FALSE(platform.files.exists(file));
    // A request left open when the file was removed would keep this above 0.
    EXPECT_EQ(platform.display.decodingPictures(), 0);
}

/// Takes every file descriptor that the process may still open, as a phone short of them has none left.
class NoDescriptorLeft {
public:
    NoDescriptorLeft() {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        int highest = 0;
        // The listing needs a descriptor of its own, which is counted here and free again after
        // the loop.
        for (const auto& open : std::filesystem::directory_iterator("/proc/self/fd"))
            highest = std::max(highest, std::stoi(open.path().filename().string()));
        rlimit fewer = before_;
        // The limit is one above the highest number allowed. With 9 as the highest in use it
        // becomes 10, so `open` can only fill gaps up to 9. Lowering it first keeps the loop below
        // short, whatever the usual limit is.
        fewer.rlim_cur = highest + 1;
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &fewer), 0);
        // Ends at the first failure, when `open` gives -1 because no number below the limit is
        // free.
        for (int taken = ::open("/dev/null", O_RDONLY); taken >= 0; taken = ::open("/dev/null", O_RDONLY))
            taken_.push_back(taken);
    }
    // Only the soft limit was lowered and the hard one left alone, so the process may raise it to
    // its old value again.
    ~NoDescriptorLeft() {
        for (const int taken : taken_)
            ::close(taken);
        ::setrlimit(RLIMIT_NOFILE, &before_);
    }
    // A copy would close the same descriptors a second time.
    NoDescriptorLeft(const NoDescriptorLeft&) = delete;
    NoDescriptorLeft& operator=(const NoDescriptorLeft&) = delete;

private:
    rlimit before_{};
    std::vector<int> taken_;
};

TEST_F(Drawing, StoredFilesThatCannotBeReadEndTheirDecodesAndOnlyTheOversizedOneGoes) {
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    const auto row = [&](const QString& name, int index) {
        return controls.image(name, {File::document(name), {0, 60.0 * index, 50, 50}, fallback});
    };
    const File oversized = File::document("oversized.png");
    // 1 << 20 is 1048576 bytes, so the file is one mebibyte over the limit.
    ASSERT_TRUE(platform.files.write(oversized, pictureBytes(Qt::red, largestPictureFile + (1 << 20))));
    paint(File::document("good.png"), Qt::red);
    std::vector<Item> rows{row("good.png", 0), row("oversized.png", 1)};
    ASSERT_TRUE(waitFor([&] { return platform.display.decodingPictures() == 0; }));
    EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre("good.png", "qmark.png"));
    EXPECT_FALSE(platform.files.exists(oversized)) << "It counts as absent from now on.";

    // Painted before the descriptors run out, as writing a file needs one too.
    paint(File::document("unread.png"), Qt::red);
    {
        const NoDescriptorLeft none;
        rows.push_back(row("unread.png", 2));
        // The decode has to end while `none` still holds every descriptor; one that waited for a
        // free descriptor would never finish here.
        ASSERT_TRUE(waitFor([&] { return platform.display.decodingPictures() == 0; }));
    }
    EXPECT_EQ(drawnFileName(rows.back()), "qmark.png") << "Known already, the placeholder shows.";
    // A file that could not be opened tells nothing about its content, so it stays, unlike the
    // oversized one.
    EXPECT_TRUE(platform.files.exists(File::document("unread.png")));
    EXPECT_TRUE(platform.files.exists(fallback));
    rows.push_back(row("unread.png", 2));
    pilot.settle();
    EXPECT_EQ(drawnFileName(rows.back()), "unread.png") << "The next draw tries again.";
}

TEST_F(Drawing, GoodPictureThatCouldNotBeReadIsKeptAndDrawnTheNextTime) {
    DecodeQueue& decodes = Stage::of(layer)->pictures().decodes();
    const std::pair<const char*, DecodeQueue::Work> cases[] = {{"a mapping that fails", mappingFails},
                                                               {"an allocation that throws", outOfMemory}};
    int each = 0;
    for (const auto& [how, failure] : cases) {
        SCOPED_TRACE(how);
        // Each case has its own file, photo1.png and then photo2.png, because the failure comes
        // once for each file and an earlier picture could be remembered.
        const File file = File::document(QString("photo%1.png").arg(++each));
        paint(file, Qt::red);
        decodes.replaceWork(failingOnceForEachFile(failure));
        const Item failed = controls.image("photo", {file, {0, 0, 50, 50}});
        pilot.settle();
        // No fallback was given, so a failed decode leaves the name empty.
        EXPECT_EQ(drawnFileName(failed), "");
        EXPECT_TRUE(platform.files.exists(file));
        const Item again = controls.image("photo", {file, {0, 0, 50, 50}});
        pilot.settle();
        EXPECT_EQ(drawnFileName(again), file.name);
        EXPECT_EQ(colorAt({25, 25}), Qt::red);
    }
    // Puts back `judgeOrDecode`, as the last failing work would otherwise stay in the queue.
    decodes.replaceWork(DecodeQueue::judgeOrDecode);
}

TEST_F(Drawing, PicturesOnScreenAreDecodedFirstAndThoseNoLongerWantedAreDropped) {
    // The more pixels a picture has, the longer its decode takes and the more requests are still
    // waiting when the later ones arrive.
    const QByteArray large = pngFile({2048, 2048});
    const auto image = [&](const QString& name, QPointF at) {
        const File file = File::document(name + ".png");
        EXPECT_TRUE(platform.files.write(file, large));
        return controls.image(name, {file, {at, QSizeF(50, 50)}});
    };
    std::vector<Item> offScreen;
    offScreen.reserve(6);
    // These are asked for first and lie from 2000 units downwards. Served in the order of asking,
    // they would all start before the two on screen.
    for (int each = 0; each < 6; ++each)
        offScreen.push_back(image(QString("below%1").arg(each), {0, 2000.0 + 60 * each}));
    const std::vector<Item> onScreen{image("first", {0, 0}), image("second", {60, 0})};
    // Once those on screen are under way, a free worker may take one below it, and finish it first; the
    // order in which tasks go to the workers is held by the queue's own tests.
    ASSERT_TRUE(waitFor([&] {
        return std::ranges::none_of(onScreen, [](const Item& each) { return drawnFileName(each).isEmpty(); });
    }));

    for (const Item& each : offScreen)
        each.remove();
    // A deletion put off with `deleteLater` waits for the event loop. Naming DeferredDelete
    // carries it out at once, and the second call delivers whatever else is posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(platform.display.decodingPictures(), 2) << "Only those under way are left, to stop.";
    pilot.settle();
    EXPECT_EQ(platform.display.decodingPictures(), 0);
}

/// A tablet, whose screen holds more pixels than a small cache.
class DenseScreen : public BarePlatform {
protected:
    DenseScreen() : BarePlatform({1536, 2048}) {}
};

TEST_F(DenseScreen, FourPicturesThatFillTheScreenAreRemembered) {
    // The density is the smaller of 1536 / 320 = 4.8 and 2048 / 480 = 4.27, so this area covers
    // about 1365 x 2048 pixels. At 4 bytes each that is nearly 11 MiB for a picture and about 43
    // MiB for all four.
    const QRectF screen(0, 0, 320, 480);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (const QColor& colour : colours) {
        // `mid(1)` drops the leading #, so red is stored as ff0000.png.
        const File file = File::document(colour.name().mid(1) + ".png");
        ASSERT_TRUE(platform.files.write(file, pngOf({1536, 2048}, colour)));
        controls.image("photo", {file, screen});
        pilot.settle();
    }
    for (const QColor& colour : colours) {
        // Nothing settles in this loop, so an item has a file name only if its picture is still
        // remembered.
        const Item again = controls.image("photo", {File::document(colour.name().mid(1) + ".png"), screen});
        EXPECT_FALSE(drawnFileName(again).isEmpty()) << "It shows at once: " << colour.name().toStdString();
    }
}

TEST_F(Drawing, NameThatTheItemLacksWarns) {
    const Item item = controls.image("photo", {File::document("photo.jpg"), {0, 0, 50, 50}});
    CaughtWarnings warnings;
    // `on` stands here twice, as a handler may take the new value or nothing, and both forms must
    // warn.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"set", [&] { item.set("colour", 1); }},
        {"get", [&] { (void)item.get("colour"); }},
        {"call", [&] { item.call("redraw"); }},
        {"on", [&] { item.on("changed", [] {}); }},
        {"on a value", [&] { item.on("changed", [](const QVariant&) {}); }},
        {"spawn", [&] {
             (void)spawn(layer, "Box", {0, 0, 10, 10}, {{"colour", 1}});
         }}};
    for (const auto& [what, wrongName] : cases) {
        wrongName();
        // `take()` also empties the list; otherwise the count would grow from case to case.
        EXPECT_EQ(warnings.take().size(), 1) << what;
    }
    // A name that the item does have gives no warning, so it is the missing name that warns and
    // not the call.
    item.set("opacity", 0.5);
    EXPECT_EQ(item.get("opacity"), 0.5);
    EXPECT_THAT(warnings.take(), IsEmpty());
}

TEST_F(Drawing, RoundCornersCutOnlyTheCorners) {
    QImage quarters(2, 2, QImage::Format_RGB32);
    quarters.fill(Qt::red);
    quarters.setPixelColor(1, 1, Qt::blue);
    // The four pixels become quarters of 32 x 32, red except for the lower right one. The file is
    // stored under the @2x name while the item asks for a.png.
    ASSERT_TRUE(quarters.scaled(64, 64).save(platform.files.path(File::document("a@2x.png"))));
    addImage(layer, {.file = File::document("a.png"), .rect = {0, 0, 200, 200}, .radius = 20});
    pilot.settle();
    // The corner's arc has its centre at 20, 20 and a radius of 20. The point 1, 1 is 19 x 1.414 =
    // 26.9 away from it and so shows the background. The next two points lie on either side of the
    // middle at 100.
    EXPECT_EQ(colorAt({1, 1}), Qt::black);
    EXPECT_EQ(colorAt({75, 75}), Qt::red);
    EXPECT_EQ(colorAt({125, 125}), Qt::blue);
}

struct Screen {
    QSize pixels;
    // The visible area, measured from the corner of the centred 320 x 480 content. Room to spare
    // is shared by both sides, so x or y falls below zero.
    QRectF inUnits;
    Qt::GlobalColor picture;
};

// GoogleTest finds this through the type's namespace and names a failing screen as 476x714 instead
// of listing its bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.pixels.width() << 'x' << screen.pixels.height();
}

class AnyScreen : public BarePlatform, public testing::WithParamInterface<Screen> {
protected:
    // GoogleTest sets the parameter before it makes the fixture, so `GetParam()` may be used this
    // early.
    AnyScreen() : BarePlatform(GetParam().pixels) {}
};

TEST_P(AnyScreen, ContentIsCentredAndPicturesSuitTheDensity) {
    EXPECT_EQ(platform.display.metrics().screen, GetParam().inUnits);
    paint(File::document("a.png"), Qt::red);
    paint(File::document("a@2x.png"), Qt::green);
    paint(File::document("a@4x.png"), Qt::blue);
    // This one has no denser variants, so it must be found under its plain name at every density.
    paint(File::document("plain.png"), Qt::white);
    addImage(layer, {File::document("a.png"), {0, 0, 50, 50}});
    addImage(layer, {File::document("plain.png"), {50, 0, 50, 50}});
    pilot.settle();
    EXPECT_EQ(colorAt({25, 25}), GetParam().picture);
    EXPECT_EQ(colorAt({75, 25}), Qt::white);
}

TEST_P(AnyScreen, FillsTheWindowToItsLastPixel) {
    addShape(layer, {.rect = platform.display.metrics().screen, .fill = Qt::white});
    const QImage shot = pilot.shot();
    // The last row and column are where rounding could leave a gap, as with 721 pixels for 320
    // units, which is 2.253125 pixels for each.
    for (int x = 0; x < shot.width(); ++x)
        ASSERT_EQ(shot.pixelColor(x, shot.height() - 1).name(), QString("#ffffff")) << "at " << x;
    for (int y = 0; y < shot.height(); ++y)
        ASSERT_EQ(shot.pixelColor(shot.width() - 1, y).name(), QString("#ffffff")) << "at " << y;
}

TEST_P(AnyScreen, RoundBoxIsWholeWhereverItsEdgesFall) {
    const QColor fill(0, 33, 73);
    const qreal density = platform.display.metrics().density;
    // 0.5 / density units are half a pixel: at a density of 2 the box starts at 20.25, which is
    // 40.5 pixels from the content's edge.
    for (const qreal left : {20.0, 20.1, 20.25, 20 + 0.5 / density, 0.3}) {
        const Item box = addShape(layer, {.rect = {left, 100.3, 90.7, 60.2}, .fill = fill, .radius = 14});
        const QImage shot = pilot.shot();
        // Along rows through the corners' height, from where the corners meet the sides, and across the
        // middle; and so along columns through the corners' width.
        const QRectF rect = box.rect();
        // `toAlignedRect` rounds outwards, so the outermost pixels may be covered only in part.
        // Two pixels less on each side leave those out.
        const QRect inside =
            QRectF(platform.display.toWindow(rect.topLeft()), platform.display.toWindow(rect.bottomRight()))
                .toAlignedRect()
                .adjusted(2, 2, -2, -2);
        // At a density of 3 the radius is 42 pixels and `curve` 38. As `inside` starts 2 pixels
        // in, a row begins 40 pixels from the box's side, where the arc is less than a tenth of a
        // pixel below the top edge.
        const int curve = qFloor(14 * density) - 4;
        for (const int y : {inside.top(), inside.top() + curve / 2, inside.center().y(), inside.bottom()})
            for (int x = inside.left() + curve; x < inside.right() - curve; ++x)
                ASSERT_EQ(shot.pixelColor(x, y).name(), fill.name())
                    << "at " << x << ", " << y << " from " << left;
        for (const int x : {inside.left(), inside.left() + curve / 2, inside.center().x(), inside.right()})
            for (int y = inside.top() + curve; y < inside.bottom() - curve; ++y)
                ASSERT_EQ(shot.pixelColor(x, y).name(), fill.name())
                    << "at " << x << ", " << y << " from " << left;
        // The next box lies in nearly the same place, and this one would show through any gap in
        // it.
        box.remove();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, AnyScreen,
    testing::Values(
        Screen{{476, 714}, {0, 0, 320, 480}, Qt::red}, Screen{{480, 900}, {0, -60, 320, 600}, Qt::green},
        Screen{{1200, 1440}, {-40, 0, 400, 480}, Qt::blue},
        Screen{{1080, 2340}, {0, -320.0 / 3, 320, 2080.0 / 3}, Qt::blue},
        Screen{{721, 1283}, {0, -(1283 / 2.253125 - 480) / 2, 320, 1283 / 2.253125}, Qt::green},
        Screen{{1537, 2051}, {-(1537 * 480.0 / 2051 - 320) / 2, 0, 1537 * 480.0 / 2051, 480}, Qt::blue}));

TEST_F(Drawing, PictureDrawnFromAFileRecordsItsUseThereEachTime) {
    const File file = File::document("photo.png");
    paint(file, Qt::red);
    const QString path = platform.files.path(file);
    const QDateTime modified = QFileInfo(path).lastModified();
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    for (int drawing = 1; drawing <= 2; ++drawing) {
        SCOPED_TRACE(drawing);
        // Set back before each drawing, so that the second cannot pass on the use recorded by the
        // first.
        QFile used(path);
        ASSERT_TRUE(used.open(QIODevice::ReadWrite) && used.setFileTime(dayAgo, QFileDevice::FileAccessTime));
        used.close();
        addImage(layer, {file, {0, 0, 50, 50}});
        EXPECT_GT(QFileInfo(path).lastRead(), dayAgo.addSecs(3600));
    }
    // The modification time tells one version of a file from the next. Were it moved by recording
    // a use, the same picture would be decoded again.
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

} // namespace
} // namespace corvena
