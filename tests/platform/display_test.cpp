#include "support/bare_platform.h"

#include <QFile>
#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>

namespace corvena {
namespace {

using Drawing = BarePlatform;

TEST_F(Drawing, MarkupStaysPlainText) {
    const Text plain = addText(layer, {"ab", {0, 0, 320, 0}});
    const Text marked = addText(layer, {"<h1>a<br>b</h1>", {0, 100, 320, 0}});
    EXPECT_EQ(marked.rect().height(), plain.rect().height());
}

TEST_F(Drawing, PictureReplacedOnDiskShowsItsNewContent) {
    const File file = File::document("photo.jpg");
    for (const QColor color : {Qt::red, Qt::blue}) {
        paint(file, color);
        controls.image("photo", {file, {0, 0, 50, 50}});
        EXPECT_EQ(colorAt({25, 25}), color);
    }
}

TEST_F(Drawing, BrokenPictureGivesWayToItsFallback) {
    const File file = File::document("photo.jpg");
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    const QByteArray halfAPicture = platform.files.read(fallback).value_or("").first(40);
    for (const QByteArray& content :
         {QByteArray(), halfAPicture, QByteArray("\xff\xd8 no jpeg"),
          QByteArray("<svg width='9' height='9'><rect width='9' height='9'/></svg>")}) {
        platform.files.write(file, content);
        controls.image("photo", {file, {0, 0, 50, 50}, fallback});
        EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre("qmark.png")) << content.toStdString();
    }
    controls.image("photo", {file, {0, 0, 50, 50}});
    EXPECT_THAT(pilot.screen().images, IsEmpty());
}

TEST_F(Drawing, PictureLargerThanTheBudgetIsNone) {
    const File fallback = File::document("qmark.png");
    paint(fallback, Qt::blue);
    const std::tuple<const char*, QSize, const char*> cases[] = {{"png", {4096, 1}, "photo"},
                                                                 {"png", {4097, 1}, "qmark.png"},
                                                                 {"png", {1, 4097}, "qmark.png"},
                                                                 {"jpeg", {4096, 8}, "photo"},
                                                                 {"jpeg", {8, 4097}, "qmark.png"}};
    for (const auto& [format, size, shown] : cases) {
        SCOPED_TRACE(testing::Message() << format << ' ' << size.width() << 'x' << size.height());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(platform.files.path(File::document("photo")), format));
        controls.image("photo", {File::document("photo"), {0, 0, 50, 50}, fallback});
        EXPECT_THAT(namesOf(pilot.screen().images), ElementsAre(shown));
    }
}

TEST_F(Drawing, PictureIsDecodedOnceForEachVersionOfItsFile) {
    // Of one size, as a decoder reads nothing after a picture's end.
    const auto picture = [this](const QColor& color) {
        paint(File::document("painted.png"), color);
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
    EXPECT_EQ(colorAt({25, 25}), Qt::red);

    // Rewritten in place with its size and time kept, it looks like the version that was decoded.
    QFile rewritten(path);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite) && rewritten.write(blue) == blue.size());
    rewritten.close();
    const timespec times[] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path, times, 0), 0);
    controls.image("photo", {file, {0, 0, 50, 50}});
    EXPECT_EQ(colorAt({25, 25}), Qt::red);

    const timespec later[] = {before.st_atim, {before.st_mtim.tv_sec, before.st_mtim.tv_nsec + 1}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path, later, 0), 0);
    controls.image("photo", {file, {0, 0, 50, 50}});
    EXPECT_EQ(colorAt({25, 25}), Qt::blue);
}

TEST_F(Drawing, RoundCornersCutOnlyTheCorners) {
    QImage quarters(2, 2, QImage::Format_RGB32);
    quarters.fill(Qt::red);
    quarters.setPixelColor(1, 1, Qt::blue);
    ASSERT_TRUE(quarters.scaled(64, 64).save(platform.files.path(File::document("a@2x.png"))));
    addImage(layer, {.file = File::document("a.png"), .rect = {0, 0, 200, 200}, .radius = 20});
    EXPECT_EQ(colorAt({1, 1}), Qt::black);
    EXPECT_EQ(colorAt({75, 75}), Qt::red);
    EXPECT_EQ(colorAt({125, 125}), Qt::blue);
}

struct Screen {
    QSize pixels;
    QRectF inUnits;
    Qt::GlobalColor picture;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.pixels.width() << 'x' << screen.pixels.height();
}

class AnyScreen : public BarePlatform, public testing::WithParamInterface<Screen> {
protected:
    AnyScreen() : BarePlatform(GetParam().pixels) {}
};

TEST_P(AnyScreen, ContentIsCentredAndPicturesSuitTheDensity) {
    EXPECT_EQ(platform.display.metrics().screen, GetParam().inUnits);
    paint(File::document("a.png"), Qt::red);
    paint(File::document("a@2x.png"), Qt::green);
    paint(File::document("a@4x.png"), Qt::blue);
    paint(File::document("plain.png"), Qt::white);
    addImage(layer, {File::document("a.png"), {0, 0, 50, 50}});
    addImage(layer, {File::document("plain.png"), {50, 0, 50, 50}});
    EXPECT_EQ(colorAt({25, 25}), GetParam().picture);
    EXPECT_EQ(colorAt({75, 25}), Qt::white);
}

INSTANTIATE_TEST_SUITE_P(Drawing, AnyScreen,
                         testing::Values(Screen{{476, 714}, {0, 0, 320, 480}, Qt::red},
                                         Screen{{480, 900}, {0, -60, 320, 600}, Qt::green},
                                         Screen{{1200, 1440}, {-40, 0, 400, 480}, Qt::blue}));

} // namespace
} // namespace corvena
