#include "platform/display/stage.h"
#include "support/bare_platform.h"

#include <QImage>
#include <QScopeGuard>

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

QStringList caughtWarnings;

void catchWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        caughtWarnings.append(message);
}

TEST_F(Drawing, NameThatTheItemLacksWarns) {
    const Item item = controls.image("photo", {File::document("photo.jpg"), {0, 0, 50, 50}});
    const QtMessageHandler earlier = qInstallMessageHandler(catchWarning);
    const auto restore = qScopeGuard([&] {
        qInstallMessageHandler(earlier);
        caughtWarnings.clear();
    });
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
        caughtWarnings.clear();
        wrongName();
        EXPECT_EQ(caughtWarnings.size(), 1) << what;
    }
    caughtWarnings.clear();
    item.set("opacity", 0.5);
    EXPECT_EQ(item.get("opacity"), 0.5);
    EXPECT_THAT(caughtWarnings, IsEmpty());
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
